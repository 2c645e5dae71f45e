#!/usr/bin/env bash
# tools/release.sh: makes the release of the current commit in build/release-<version>/: every
# release file, built twice from clean clones and found identical (tools/reproducible-check.sh),
# and SHA256SUMS, their checksums. It refuses a tree with uncommitted or untracked files and a
# version whose entry in CHANGELOG.md is missing; on any failure (that, a tool it cannot install,
# a build that fails, two builds that differ) it stops with the reason and leaves no release
# folder behind.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/project.sh

fail() {
    echo "release: $*" >&2
    exit 1
}

dirty="$(git status --porcelain)"
[ -z "$dirty" ] || fail "the tree has changes that no commit holds; commit or remove them first:
$dirty"

# The version is the one of project() in CMakeLists.txt; its notes head CHANGELOG.md.
version="$(project_version)"
[ -n "$version" ] || fail "no project(... VERSION ...) in CMakeLists.txt"
newest="$(grep -m 1 '^## ' CHANGELOG.md || true)"
[[ "$newest" =~ ^"## $version - "[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] ||
    fail "CHANGELOG.md has no entry \"## $version - <yyyy-mm-dd>\" on top (its newest is \"$newest\")"

commit="$(git rev-parse HEAD)"
release="build/release-$version"
mkdir -p build
staging="$(mktemp -d "build/release-$version.partial.XXXXXX")"
trap 'rm -rf "$staging"' EXIT
tools/reproducible-check.sh "$staging" || fail "stopped, and no release folder made: the reason is above"
(cd "$staging" && sha256sum -- * >SHA256SUMS)
chmod 755 "$staging"
rm -rf "$release"
mv "$staging" "$release"
trap - EXIT

echo "release: $release, from commit $commit (tag it v$version):"
cat "$release/SHA256SUMS"
