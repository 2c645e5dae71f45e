#!/usr/bin/env bash
# Starts the Windows installer under Wine with a Japanese display language, in a private prefix
# on Xvfb with the openbox window manager, and saves its first page, frame included, as
# docs/installer-ja.png.
#   tools/screenshot-installer.sh [INSTALLER]   (default: the one in build/windows-release)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/project.sh
source tools/x-session.sh
source tools/wine-session.sh
ensure_roles x11 wine release

installer="$(realpath "${1:-$(build_dir windows-release)/dentaku-$(project_version)-win64.exe}")"
if [ ! -f "$installer" ]; then
    echo "screenshot-installer.sh: no installer at $installer; make it first" \
        "(cmake --workflow --preset windows-release)" >&2
    exit 1
fi

work="$(mktemp -d)"
trap 'stop_wine_prefix; stop_x_session; rm -rf "$work"' EXIT

# Wine takes the display language from the locale, made here so that the machine's own list of
# locales stays as it is.
mkdir -p "$work/locales"
localedef -i ja_JP -f UTF-8 "$work/locales/ja_JP.UTF-8" >/dev/null 2>&1 || true
[ -f "$work/locales/ja_JP.UTF-8/LC_CTYPE" ] || {
    echo "screenshot-installer.sh: localedef could not make the locale ja_JP.UTF-8" >&2
    exit 1
}
# This shell cannot take the locale (its LOCPATH is not its environment's), and says so.
export LOCPATH="$work/locales" LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 2>/dev/null

start_xvfb "$work" 800x600x24
start_openbox "$work"
start_wine_prefix "$work"

"$WINE" "$installer" &
# The installer's caption is "<name> セットアップ" in Japanese, "<name> Setup" in English.
window="$(wait_for_window 'Dentaku セットアップ' 60)"
sleep 1
frame="$(xwininfo -children -id "$window" | awk '/Parent window id:/ { print $4 }')"
mkdir -p docs
import -window "$frame" docs/installer-ja.png
echo "saved docs/installer-ja.png"
