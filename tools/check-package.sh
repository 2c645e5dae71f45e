#!/usr/bin/env bash
# Checks Debian packages for what they hold: exactly the expected files, icons of the right
# sizes, a program for the package's architecture, the dependencies, and a desktop entry and
# metainfo that the validators accept, a manual page that renders cleanly, one version
# throughout, and nothing that lintian reports as an error or a warning.
#   tools/check-package.sh PACKAGE.deb...   checks each package given
#   tools/check-package.sh                  builds the release preset's package
#                                           (tools/build-package.sh) and checks it
#   tools/check-package.sh --build BUILD    packages a built build and checks that: the ctest
#                                           check (label package), which installs nothing and
#                                           is skipped (77) where a tool is missing
set -euo pipefail
if [ $# -gt 1 ] && [ "$1" != --build ]; then
    status=0
    for package; do "$0" "$package" || status=1; done
    exit "$status"
fi
[ $# -ne 1 ] || package="$(realpath "$1")"
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/project.sh

if [ "${1:-}" = --build ]; then
    require_roles check-package.sh package package-check
    package="$(tools/build-package.sh "$2")"
else
    ensure_roles package-check
    [ $# -eq 1 ] || package="$(tools/build-package.sh)"
fi
# A package is checked against the build that made it, the one in whose folder it lies.
build="$(dirname "$package")"
version="$(cache_value "$build" CMAKE_PROJECT_VERSION)"
id="$(cache_value "$build" DENTAKU_APPLICATION_ID)"
[ -f "$package" ] || { echo "no package at $package" >&2; exit 1; }
architecture="$(dpkg-deb --field "$package" Architecture)"

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg -x "$package" "$root"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

expected="$(sort <<EOF_FILES
./usr/bin/dentaku
./usr/share/applications/$id.desktop
./usr/share/doc/dentaku/changelog.gz
./usr/share/doc/dentaku/copyright
./usr/share/icons/hicolor/128x128/apps/$id.png
./usr/share/icons/hicolor/16x16/apps/$id.png
./usr/share/icons/hicolor/256x256/apps/$id.png
./usr/share/icons/hicolor/32x32/apps/$id.png
./usr/share/icons/hicolor/48x48/apps/$id.png
./usr/share/icons/hicolor/64x64/apps/$id.png
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/man/ja/man1/dentaku.1.gz
./usr/share/man/man1/dentaku.1.gz
./usr/share/metainfo/$id.metainfo.xml
EOF_FILES
)"
actual="$(cd "$root" && find . ! -type d | sort)"
if [ "$actual" != "$expected" ]; then
    fail "the package's files differ from the expected list:"
    diff <(echo "$expected") <(echo "$actual") >&2 || true
fi

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in 16 32 48 64 128 256; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$png" ] || continue
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    [ "$width x $height" = "$size x $size" ] || fail "$png is $width x $height, not $size x $size"
done

[[ "$(basename "$package")" == *_"$architecture".deb ]] ||
    fail "the package's name does not end in its architecture, $architecture"

file_type="$(od -An -c -N4 "$root/usr/bin/dentaku" | tr -d ' ')"
if [ "$file_type" != '177ELF' ] || [ ! -x "$root/usr/bin/dentaku" ]; then
    fail "usr/bin/dentaku is not an executable"
fi
# The ELF header's machine: the little-endian word at byte 18 (both architectures are
# little-endian).
declare -A elf_machine=([amd64]=62 [arm64]=183)
machine="$(od -An -tu2 --endian=little -j18 -N2 "$root/usr/bin/dentaku" | tr -d ' ')"
[ "$machine" = "${elf_machine[$architecture]:-none}" ] ||
    fail "usr/bin/dentaku is for ELF machine $machine, not for $architecture"

depends="$(dpkg-deb --field "$package" Depends)"
for needed in fonts-ipafont-gothic qt6-wayland libqt6widgets6 libc6; do
    grep -qw -- "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "appstreamcli validate"

# check_manual_page LANGUAGE NAME_LINE GROFF_OPTION...: the manual page that `man -L LANGUAGE
# dentaku` finds in the package is the one in its language's folder (man1 for English); groff
# and man render it without a message (groff exits with 0 even when it warns); man shows its
# name line.
check_manual_page() {
    local language="$1" name_line="$2" folder=man1 page found messages
    shift 2
    [ "$language" = en ] || folder="$language/man1"
    page="$root/usr/share/man/$folder/dentaku.1.gz"
    found="$(MANPATH="$root/usr/share/man" LC_ALL=C.UTF-8 man -L "$language" -w dentaku 2>&1)"
    [ "$found" = "$page" ] || fail "man -L $language dentaku finds '$found', not $page"
    messages="$(zcat "$page" | groff -ww "$@" -man -z 2>&1)"
    [ -z "$messages" ] || fail "groff warns about the $language manual page: $messages"
    messages="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
    [ -z "$messages" ] || fail "man -l warns about the $language manual page: $messages"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | grep -qx " *$name_line" ||
        fail "man -l does not show the $language manual page's name line, $name_line"
}
check_manual_page en 'dentaku - small, exact desktop calculator'
# The Japanese page is UTF-8, as man reads it, and rendered for a terminal as man renders it.
check_manual_page ja 'dentaku - 小さくて正確なデスクトップ電卓' -Kutf8 -Tutf8

# The package, the metainfo's newest release and the manual pages' headers all show this version.
[ "$(dpkg-deb --field "$package" Version)" = "$version" ] || fail "the package's version is not $version"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo's release is not $version"
for manual in "$root"/usr/share/man/{,ja/}man1/dentaku.1.gz; do
    zcat "$manual" | grep -q "^\.TH DENTAKU 1 \"[0-9-]*\" \"Dentaku $version\"" ||
        fail "the manual page's header does not show $version: $manual"
done

lintian --fail-on error,warning --tag-display-limit 0 "$package" || fail "lintian"

echo "package: $package"
echo "Depends: $depends"
if [ "$failures" -ne 0 ]; then
    echo "$failures package checks failed" >&2
    exit 1
fi
echo "package checks passed"
