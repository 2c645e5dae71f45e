# shellcheck shell=bash
# Sourced by the project's scripts: the Debian packages the project needs, by role, in one place.
#   ensure_roles ROLE...   installs what the roles need and is missing (tools/ensure-packages.sh)
#   require_roles WHO ROLE...
#                          for a check run by ctest, which installs nothing: exits with 77
#                          (skipped) and says what is missing when a role is not installed
#   role_packages ROLE     prints the packages of one role, one per line
# A script asks for every role it uses, never for a package by name, so that nothing it needs
# comes only from a script that happened to run before it.
source "$(dirname "${BASH_SOURCE[0]}")/ensure-packages.sh"

role_packages() {
    case "$1" in
    # Configuring and building the program alone (the release preset) and running it in an X11
    # or Wayland session: the window's font and Qt's Wayland plugin are the package's too; the
    # icons are rendered by rsvg-convert and ImageMagick (cmake/Icons.cmake); the configuration
    # runs the generator of source files (cmake/generate) in Python.
    program) echo cmake ninja-build g++ python3 qt6-base-dev qt6-wayland fonts-ipafont-gothic \
        librsvg2-bin imagemagick ;;
    # Configuring and building a preset with everything on: the program, its tests, the
    # benchmarks and the desktop files.
    build) echo "$(role_packages program)" googletest libgtest-dev libbenchmark-dev \
        libfast-float-dev libxcb1-dev pkgconf procps ;;
    # A private X server with a window manager, and the tools that find, drive and photograph
    # windows on it and hold its selections.
    x11) echo xvfb openbox xdotool x11-utils x11-xserver-utils imagemagick procps jq xclip \
        fonts-ipafont-gothic ;;
    # A session bus and the accessibility bus, read as a screen reader does; GLib's D-Bus from
    # Python serves the desktop's settings as a stand-in portal (tools/settings_portal.py).
    accessibility) echo dbus-daemon at-spi2-core python3-pyatspi python3-gi ;;
    # A headless Wayland compositor and Qt's platform plugin for it.
    wayland) echo weston qt6-wayland procps ;;
    # The Windows program, its tests under Wine, its installer and its zip.
    wine) echo cmake ninja-build python3 googletest g++-mingw-w64-x86-64 wine64 nsis unzip \
        librsvg2-bin imagemagick fonts-ipafont-gothic strip-nondeterminism ;;
    # The whole program for arm64 Linux, run under qemu-user; Qt's build tools are this machine's.
    arm64) echo cmake ninja-build python3 g++-aarch64-linux-gnu qemu-user dpkg-dev file \
        qt6-base-dev qt6-base-dev:arm64 libgtest-dev:arm64 fonts-ipafont-gothic librsvg2-bin \
        imagemagick ;;
    # Making the Debian package: CPack runs `file` on every installed file and dpkg-shlibdeps on
    # the program.
    package) echo dpkg-dev file ;;
    # Checking a Debian package: its desktop entry, metainfo, manual page and lintian.
    package-check) echo dpkg-dev desktop-file-utils appstream lintian groff-base man-db ;;
    # Static analysis (of the scripts too) and the fuzzers (clang's runtime comes with
    # ensure_roles, for its version).
    analysis) echo clang-tidy cppcheck clang shellcheck ;;
    # A new minimal Debian root for the README's commands.
    fresh-machine) echo debootstrap git ;;
    # Release files built twice from clean clones and compared byte for byte: faketime moves the
    # second build's clock, locales gives it another locale, diffoscope shows where two files
    # differ, with the tools it reads packages, archives and executables through.
    release) echo git faketime locales diffoscope-minimal python3-debian binutils-multiarch \
        libarchive-tools unzip xxd xz-utils zstd ;;
    # The web edition: the engine in WebAssembly (Emscripten, which needs Node), the page's
    # script bundled into one file (esbuild), its icons, the generator and the zip (Python), the
    # browsers its tests and benchmarks drive headless. npm comes with the machine's Node.
    web) echo cmake ninja-build googletest emscripten esbuild nodejs python3 librsvg2-bin \
        imagemagick chromium firefox-esr fonts-ipafont-gothic ;;
    # npm, for a Node that comes without it: Debian's does, while a Node that brings its own
    # (NodeSource's) conflicts with Debian's npm. Asked for only where no npm is found.
    npm) echo npm ;;
    *)
        echo "packages.sh: no role '$1'" >&2
        return 1
        ;;
    esac
}

# roles_packages ROLE...: the packages of all the roles, with clang's runtime for analysis.
roles_packages() {
    local role list
    for role in "$@"; do
        list="$(role_packages "$role")" || return 1
        echo "$list"
        # libFuzzer and the sanitizers' runtime come with the runtime package of this very clang.
        if [ "$role" = analysis ] && command -v clang >/dev/null; then
            echo "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
        fi
    done
}

ensure_roles() {
    local role packages
    for role in "$@"; do
        [ "$role" != arm64 ] || ensure_architecture arm64 || return 1
    done
    # shellcheck disable=SC2207 # the lists are words
    packages=($(roles_packages "$@")) || return 1
    ensure_packages "${packages[@]}" || return 1
    # clang's runtime can only be named once clang is there.
    if [[ " $* " == *" analysis "* ]]; then
        # shellcheck disable=SC2207
        packages=($(roles_packages analysis)) && ensure_packages "${packages[@]}" || return 1
    fi
}

require_roles() {
    local who="$1" missing=() package
    shift
    # shellcheck disable=SC2207
    for package in $(roles_packages "$@"); do
        package_installed "$package" || missing+=("$package")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "$who: skipped: not installed: ${missing[*]} (roles $*: tools/packages.sh)" >&2
        exit 77
    fi
}
