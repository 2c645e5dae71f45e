# Sourced by the scripts that try Windows programs under Wine in a throwaway prefix of their own,
# after tools/x-session.sh.
#   start_wine_prefix WORK [--persistent]
#                            makes a new 64-bit prefix under WORK (exports WINEPREFIX, WINEDEBUG
#                            and WINE, the loader) with Wine's stand-in for the window's font.
#                            DISPLAY must be set already. With --persistent its server stays up
#                            between programs until stop_wine_prefix, as on a desktop where
#                            other Windows programs run.
#   stop_wine_prefix WORK    ends every program of the prefix, its server and the X servers that
#                            x-session.sh started, and removes WORK.
WINE=/usr/lib/wine/wine64

start_wine_prefix() {
    export WINEPREFIX="$1/prefix" WINEDEBUG=-all WINE
    mkdir -p "$WINEPREFIX"
    [ "${2:-}" != --persistent ] || /usr/lib/wine/wineserver -p
    # A 64-bit-only prefix has no 32-bit rundll32, which wineboot reports and does without.
    "$WINE" wineboot --init 2>/dev/null
    # The window's font is not on Linux; Wine draws IPAPGothic in its place.
    "$WINE" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'ＭＳ Ｐゴシック' /t REG_SZ \
        /d IPAPGothic /f >/dev/null
}

stop_wine_prefix() {
    local pid
    [ -z "${WINEPREFIX:-}" ] || /usr/lib/wine/wineserver -k 2>/dev/null || true
    for pid in "${OPENBOX_PID:-}" "${XVFB_PID:-}"; do
        if [ -n "$pid" ]; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$1"
}
