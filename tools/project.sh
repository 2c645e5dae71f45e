# shellcheck shell=bash
# Sourced by the project's scripts: where things are and which version they are.
#   PROJECT_ROOT             the checkout's top folder
#   build_dir PRESET         the build folder of a configure preset (CMakePresets.json's base
#                            puts each in build/<preset>)
#   project_version          the version, from project(VERSION ...) of the root CMakeLists.txt
#   cache_value BUILD NAME   a variable of a configured build's cache
PROJECT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

build_dir() {
    echo "$PROJECT_ROOT/build/$1"
}

project_version() {
    sed -n 's/^project(.* VERSION \([0-9][0-9.]*\).*/\1/p' "$PROJECT_ROOT/CMakeLists.txt"
}

cache_value() {
    sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"
}
