#!/usr/bin/env bash
# Builds the Windows installer and zip and tries them under Wine in a private prefix: a silent
# install puts Dentaku.exe, its Start-menu shortcut and its entry in the installed-programs list
# in place; the shortcut starts the program, whose window appears; a silent uninstall leaves
# nothing behind. The zip must hold the installed Dentaku.exe and nothing else.
#   tools/windows-installer-test.sh [BUILD_DIR]   (default: configure and build the windows preset)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/project.sh
source tools/x-session.sh
source tools/wine-session.sh
ensure_roles wine x11

if [ $# -ge 1 ]; then
    build="$(realpath "$1")"
else
    cmake --preset windows
    cmake --build --preset windows
    build="$(build_dir windows)"
fi
version="$(cache_value "$build" CMAKE_PROJECT_VERSION)"
(cd "$build" && cpack)
installer="$build/dentaku-$version-win64.exe"
zip="$build/dentaku-$version-win64.zip"

work="$(mktemp -d)"
trap 'stop_wine_prefix; stop_x_session; rm -rf "$work"' EXIT

fail() {
    echo "windows-installer-test: FAILED: $*" >&2
    exit 1
}

echo "== the zip"
entries="$(unzip -Z1 "$zip")"
[ "$entries" = "Dentaku.exe" ] || fail "the zip holds '$entries', not Dentaku.exe alone"

start_xvfb "$work" 800x600x24
start_wine_prefix "$work"

echo "== silent install"
"$WINE" "$installer" /S
drive_c="$WINEPREFIX/drive_c"
program_dir="$drive_c/Program Files/Dentaku"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Dentaku'
[ -f "$program_dir/Dentaku.exe" ] || fail "no Dentaku.exe in C:\\Program Files\\Dentaku"
cmp -s "$program_dir/Dentaku.exe" <(unzip -p "$zip" Dentaku.exe) ||
    fail "the zip's Dentaku.exe differs from the installed one"

# start_menu_entries: the Start-menu files and folders named Dentaku, of all users or this one.
start_menu_entries() {
    find "$drive_c" -path '*/Start Menu/Programs/Dentaku*' 2>/dev/null || true
}
shortcut="$(start_menu_entries | grep '/Dentaku/Dentaku\.lnk$' || true)"
[ -n "$shortcut" ] || fail "no Start-menu shortcut Dentaku"

# registry_value NAME: one value of the uninstall entry.
registry_value() {
    "$WINE" reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
expect_value() {
    local actual
    actual="$(registry_value "$1")"
    [ "$actual" = "$2" ] || fail "uninstall entry: $1 is '$actual', expected '$2'"
}
expect_value DisplayName Dentaku
expect_value DisplayVersion "$version"
expect_value Publisher Dentaku
expect_value DisplayIcon 'C:\Program Files\Dentaku\Dentaku.exe'
expect_value UninstallString '"C:\Program Files\Dentaku\Uninstall.exe"'

echo "== the shortcut starts the program"
"$WINE" start "$("$WINE" winepath -w "$shortcut" 2>/dev/null | tr -d '\r')"
window="$(wait_for_window Form1 30)" || fail "the program's window did not appear"
pid="$(xdotool getwindowpid "$window")"
# taskkill without /f closes the window, as a user would.
"$WINE" taskkill /im Dentaku.exe >/dev/null
for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
! kill -0 "$pid" 2>/dev/null || fail "Dentaku.exe did not end on its window's closing"

echo "== silent uninstall"
# The uninstaller runs from a copy of itself in the temporary folder, so that it can delete the
# original: wait for every process of the prefix to end.
"$WINE" "C:\\Program Files\\Dentaku\\Uninstall.exe" /S
timeout 60 "$WINESERVER" -w || fail "the uninstaller did not end"
[ ! -e "$program_dir" ] || fail "C:\\Program Files\\Dentaku is left: $(ls -A "$program_dir")"
left="$(start_menu_entries)"
[ -z "$left" ] || fail "Start-menu entries are left: $left"
! "$WINE" reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstall entry is left"
! "$WINE" reg query 'HKLM\Software\Dentaku' >/dev/null 2>&1 || fail "HKLM\\Software\\Dentaku is left"

echo "windows-installer-test: passed"
