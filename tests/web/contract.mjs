// The behaviour contract's key scenarios and messages as the build writes them for this driver
// (DENTAKU_CONTRACT_JSON, from tests/contract/): each row with every column there and its
// reports written out, and the texts that a failure shows.
import { readFileSync } from 'node:fs';

import { testSettings } from './browser.mjs';

const tables = JSON.parse(readFileSync(testSettings().contractTables, 'utf8'));

export const keyScenarios = tables.keyScenarios;

// The error report of the message that `text`, not a number, raises.
export function notANumberReport(text) {
  const { before, after } = tables.messages.notANumber;
  return `${before}${text}${after}${tables.reportEnd}`;
}
