# Sourced by the project's scripts: the Debian packages the project needs, by role, in one place.
#   ensure_roles ROLE...   installs what the roles need and is missing (tools/ensure-packages.sh)
#   role_packages ROLE     prints the packages of one role, one per line
# A script asks for every role it uses, never for a package by name, so that nothing it needs
# comes only from a script that happened to run before it.
source "$(dirname "${BASH_SOURCE[0]}")/ensure-packages.sh"

role_packages() {
    case "$1" in
    # Configuring and building a preset with everything on: the program, its tests, the
    # benchmarks, the desktop files and the window's font.
    build) echo cmake ninja-build g++ qt6-base-dev fonts-ipafont-gothic googletest libgtest-dev \
        libbenchmark-dev libfast-float-dev libxcb1-dev pkgconf procps librsvg2-bin ;;
    # A private X server with a window manager, and the tools that find, drive and photograph
    # windows on it.
    x11) echo xvfb openbox xdotool x11-utils x11-xserver-utils imagemagick fonts-ipafont-gothic ;;
    # A session bus and the accessibility bus, read as a screen reader does.
    accessibility) echo dbus-daemon at-spi2-core python3-pyatspi ;;
    # A headless Wayland compositor and Qt's platform plugin for it.
    wayland) echo weston qt6-wayland ;;
    # The Windows program, its tests under Wine and its installer.
    wine) echo cmake ninja-build googletest g++-mingw-w64-x86-64 wine64 nsis unzip librsvg2-bin \
        imagemagick fonts-ipafont-gothic ;;
    # The whole program for arm64 Linux, run under qemu-user; Qt's build tools are this machine's.
    arm64) echo cmake ninja-build g++-aarch64-linux-gnu qemu-user dpkg-dev file qt6-base-dev \
        qt6-base-dev:arm64 libgtest-dev:arm64 fonts-ipafont-gothic librsvg2-bin ;;
    # Making the Debian package and checking it.
    package) echo dpkg-dev file desktop-file-utils appstream lintian groff-base man-db ;;
    # Static analysis and the fuzzers (clang's runtime comes with ensure_roles, for its version).
    analysis) echo clang-tidy cppcheck clang ;;
    # A new minimal Debian root for the README's commands.
    fresh-machine) echo debootstrap git ;;
    # The web edition: the engine in WebAssembly (Emscripten, which needs Node), its icons, the
    # zip (Python), the browsers its tests and benchmarks drive headless. npm comes with the
    # machine's Node.
    web) echo cmake ninja-build googletest emscripten nodejs python3 librsvg2-bin imagemagick \
        chromium firefox-esr fonts-ipafont-gothic ;;
    # npm, for a Node that comes without it: Debian's does, while a Node that brings its own
    # (NodeSource's) conflicts with Debian's npm. Asked for only where no npm is found.
    npm) echo npm ;;
    *)
        echo "packages.sh: no role '$1'" >&2
        return 1
        ;;
    esac
}

ensure_roles() {
    local role packages=() list
    for role in "$@"; do
        list="$(role_packages "$role")" || return 1
        # shellcheck disable=SC2206 # the lists are words
        packages+=($list)
        [ "$role" != arm64 ] || ensure_architecture arm64 || return 1
    done
    ensure_packages "${packages[@]}" || return 1
    # libFuzzer and the sanitizers' runtime come with the runtime package of this very clang.
    if [[ " $* " == *" analysis "* ]]; then
        ensure_packages "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev" || return 1
    fi
}
