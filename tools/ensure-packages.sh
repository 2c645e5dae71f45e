# shellcheck shell=bash
# Sourced by tools/packages.sh alone, whose roles the scripts ask for: ensure_packages PKG[:ARCH]...
# installs the Debian packages that are missing, as root directly or through sudo, refreshing the
# package lists first. A name without an architecture means this machine's own (or an
# architecture-independent package).

# package_installed PKG[:ARCH]: whether that package is installed for that architecture. A
# package installed for several architectures is listed once for each.
package_installed() {
    local name=${1%%:*} arch=${1#*:}
    [ "$arch" != "$1" ] || arch="$(dpkg --print-architecture)"
    dpkg-query -W -f='${Status} ${Architecture}\n' "$name" 2>/dev/null |
        grep -qE "^install ok installed ($arch|all)\$"
}

ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        package_installed "$pkg" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            sudo=(sudo)
        else
            echo "Missing packages: ${missing[*]}" >&2
            echo "Install them with:" >&2
            echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
            return 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    # Another script may be installing at the same time: wait for its lock rather than fail.
    local wait=(-o DPkg::Lock::Timeout=900)
    "${sudo[@]}" apt-get "${wait[@]}" update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${wait[@]}" install -y \
        --no-install-recommends "${missing[@]}"
}

# ensure_architecture ARCH: lets dpkg install packages built for ARCH beside this machine's own
# (multiarch); the next ensure_packages that installs anything fetches that architecture's lists.
ensure_architecture() {
    [ "$1" != "$(dpkg --print-architecture)" ] || return 0
    ! dpkg --print-foreign-architectures | grep -qx -- "$1" || return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo -n)
    echo "Adding the architecture $1"
    "${sudo[@]}" dpkg --add-architecture "$1"
}
