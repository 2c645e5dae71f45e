#!/usr/bin/env bash
# tools/reproducible-check.sh [OUTDIR]: builds every release file twice (tools/build-release-files.sh)
# from two clean clones of the current commit (uncommitted changes are not built) and compares
# them byte for byte. The two builds differ in what users' machines differ in: the folder of the
# checkout and the length of its path, the date and time of day (the second runs some days later
# under faketime), the time zone, the locale, the umask and the user (a second user when this
# runs as root; otherwise USER, LOGNAME and HOME). On a difference it shows where, with
# diffoscope (the first lines here, the whole report in build/reproducible-check/), and fails.
# With OUTDIR, the first build's release files are moved there once both builds agree.
set -euo pipefail
[ $# -le 1 ] || { echo "usage: $0 [OUTDIR]" >&2; exit 2; }
out="${1:+$(realpath -m "$1")}"
cd "$(dirname "$0")/.."
source tools/packages.sh
ensure_roles build wine arm64 package web release

commit="$(git rev-parse HEAD)"
reports="$PWD/build/reproducible-check"
work="$(mktemp -d "${TMPDIR:-/tmp}/dentaku-reproducible.XXXXXX")"
trap 'rm -rf "$work"' EXIT
# The second user, when there is one, goes through the work folder to its own.
chmod 755 "$work"

# clone_into DIR: a clean clone of the commit that owns none of this repository's files.
clone_into() {
    git clone --quiet --no-hardlinks --no-checkout "$PWD" "$1"
    git -C "$1" -c advice.detachedHead=false checkout --quiet "$commit"
}

# The second build's locale is made here, so that the machine's own list of locales stays as it is.
mkdir -p "$work/locales"
localedef -i ja_JP -f UTF-8 "$work/locales/ja_JP.UTF-8" >/dev/null 2>&1 || true
[ -f "$work/locales/ja_JP.UTF-8/LC_CTYPE" ] || {
    echo "reproducible-check: localedef could not make the locale ja_JP.UTF-8" >&2
    exit 1
}

first="$work/a/dentaku"
second="$work/rebuilt-somewhere-else-with-a-longer-path/dentaku-$commit"
later="$(date -u -d '+9 days 11 hours' '+%Y-%m-%d %H:%M:%S')"
common=(env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/sbin:/usr/sbin:/sbin)

echo "== first build: $first, $(id -un), TZ=UTC, LANG=C.UTF-8, umask 022, now"
clone_into "$first"
mkdir -p "$work/home-a"
start=$SECONDS
(umask 022 && "${common[@]}" HOME="$work/home-a" USER="$(id -un)" LOGNAME="$(id -un)" TZ=UTC \
    LANG=C.UTF-8 "$first/tools/build-release-files.sh" "$work/files-a")
echo "   first build: $((SECONDS - start)) s"

if [ "$(id -u)" -eq 0 ]; then
    # A user id that needs no entry in the password file, and so no change to this machine.
    as_second_user=(setpriv --reuid=4242 --regid=4242 --clear-groups)
    second_user=rebuilder
else
    as_second_user=()
    second_user="$(id -un)-rebuilding"
fi
echo "== second build: $second, $second_user, TZ=<+1345>-13:45, LANG=ja_JP.UTF-8, umask 077," \
    "clock at $later UTC"
mkdir -p "$work/home-b" "$work/files-b"
(umask 077 && clone_into "$second")
if [ "$(id -u)" -eq 0 ]; then
    chown -R 4242:4242 "$work/home-b" "$work/files-b" "$(dirname "$second")"
fi
start=$SECONDS
(umask 077 && "${common[@]}" HOME="$work/home-b" USER="$second_user" LOGNAME="$second_user" \
    TZ='<+1345>-13:45' LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 LOCPATH="$work/locales" \
    FAKETIME_DONT_FAKE_MONOTONIC=1 "${as_second_user[@]}" \
    faketime -f "@$later" "$second/tools/build-release-files.sh" "$work/files-b")
echo "   second build: $((SECONDS - start)) s"

echo "== comparing"
rm -rf "$reports"
different=0
names_a="$(cd "$work/files-a" && ls)"
names_b="$(cd "$work/files-b" && ls)"
if [ "$names_a" != "$names_b" ]; then
    echo "the two builds made different files:" >&2
    diff <(echo "$names_a") <(echo "$names_b") >&2 || true
    different=1
fi
for name in $names_a; do
    [ -f "$work/files-b/$name" ] || continue
    if cmp -s "$work/files-a/$name" "$work/files-b/$name"; then
        echo "same: $(sha256sum "$work/files-a/$name" | cut -d' ' -f1)  $name"
        continue
    fi
    different=1
    mkdir -p "$reports"
    echo "DIFFERENT: $name (diffoscope's report: $reports/$name.txt)" >&2
    diffoscope --no-progress --text "$reports/$name.txt" --max-diff-block-lines 20 \
        "$work/files-a/$name" "$work/files-b/$name" >/dev/null 2>&1 || true
    head -n 60 "$reports/$name.txt" >&2
done
if [ "$different" -ne 0 ]; then
    echo "reproducible-check: FAILED: two builds of $commit differ" >&2
    exit 1
fi
if [ -n "$out" ]; then
    mkdir -p "$out"
    mv "$work/files-a"/* "$out/"
fi
echo "reproducible-check: passed: both builds of $commit made the same $(wc -w <<<"$names_a") files"
