// The behaviour contract's key scenarios, messages and window table as the build writes them for
// this driver (DENTAKU_CONTRACT_JSON, from tests/contract/): each row with every column there and
// its reports written out, the texts that a failure shows, and the window with its report's text.
import { readFileSync } from 'node:fs';

import { testSettings } from './browser.mjs';

const tables = JSON.parse(readFileSync(testSettings().contractTables, 'utf8'));

export const keyScenarios = tables.keyScenarios;
export const windowTable = tables.window;

// The error report of the message that `text`, not a number, raises.
export function notANumberReport(text) {
  const { before, after } = tables.messages.notANumber;
  return `${before}${text}${after}${tables.reportEnd}`;
}
