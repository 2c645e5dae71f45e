#!/usr/bin/env bash
# The README's commands on a machine that has nothing yet. Makes a new minimal Debian 12 root
# (debootstrap's minbase, plus git and sudo) from the mirror this machine's apt uses, clones the
# checkout's current commit into it and there, as a user with sudo:
#   1. runs ./run.sh on a private Xvfb until the "Form1" window appears;
#   2. builds the package (tools/build-package.sh, the release preset), installs it with
#      `apt-get install ./dentaku_*.deb` and starts /usr/bin/dentaku until "Form1" appears, on
#      the Xvfb and then in a Wayland session (a headless weston) with no X display.
# With --full, runs the complete ./test.sh there instead, and nothing before it.
#
#   tools/fresh-machine.sh [--full]
#
# Only committed work is tested: uncommitted changes are not part of the clone. Needs root (or
# sudo). The root is made anew on every run and removed at the end, also on failure; the
# downloaded packages are kept in build/fresh-machine/ for the next run. The ctest check of label
# fresh-machine: it installs nothing on this machine, and is skipped (77) where a tool or root is
# missing, and inside such a fresh machine.
set -euo pipefail
cd "$(dirname "$0")/.."

full=false
case "${1:-}" in
"") ;;
--full) full=true ;;
*) echo "usage: $0 [--full]" >&2; exit 2 ;;
esac

# ./test.sh runs this script; inside a fresh root it would only repeat itself.
if [ -n "${DENTAKU_IN_FRESH_MACHINE:-}" ]; then
    echo "fresh-machine.sh: skipped inside a fresh machine" >&2
    exit 77
fi
# The root gets only what this script gives it.
unset DISPLAY WAYLAND_DISPLAY
if [ "$(id -u)" -ne 0 ]; then
    if ! sudo -n true 2>/dev/null; then
        echo "fresh-machine.sh: skipped: it needs root or sudo without a password" >&2
        exit 77
    fi
    exec sudo -n "$0" "$@"
fi

source tools/packages.sh
source tools/x-session.sh
source tools/weston-session.sh
require_roles fresh-machine.sh fresh-machine x11 wayland

suite=bookworm
# The mirror serving the suite, from this machine's apt sources (deb822 or one-line format).
mirror="$(awk -v suite="$suite" '
    BEGIN { RS = "" }
    /(^|\n)Types:[^\n]*deb([ \n]|$)/ && match($0, "(^|\n)Suites:[^\n]*[ ]" suite "([ \n]|$)") {
        if (match($0, /(^|\n)URIs:[ ]*[^ \n]+/)) {
            uri = substr($0, RSTART, RLENGTH); sub(/.*URIs:[ ]*/, "", uri); print uri; exit
        }
    }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)"
if [ -z "$mirror" ]; then
    mirror="$(awk -v suite="$suite" '$1 == "deb" {
        for (i = 2; i <= NF; i++) if ($i !~ /^\[/ && $i !~ /\]$/) break
        if ($(i + 1) == suite) { print $i; exit }
    }' /etc/apt/sources.list 2>/dev/null || true)"
fi
if [ -z "$mirror" ]; then
    echo "fresh-machine.sh: no Debian $suite mirror in this machine's apt sources" >&2
    exit 1
fi

cache="$PWD/build/fresh-machine"
mkdir -p "$cache/debootstrap" "$cache/apt/partial"

# A run that was killed leaves its root behind with the host's /dev and /proc mounted in it,
# where a later `rm -rf build` would reach through them: those mounts go first (the deepest
# first), then the roots.
release_stale_roots() {
    local target stale
    awk -v prefix="$cache/root." 'index($2, prefix) == 1 { print $2 }' /proc/self/mounts |
        sort -r | while read -r target; do
        umount "$target" || umount --lazy "$target" || true
    done
    for stale in "$cache"/root.*; do
        [ -d "$stale" ] || continue
        if grep -q " $stale/" /proc/self/mounts; then
            echo "fresh-machine.sh: $stale still has mounts; it is left in place" >&2
        else
            rm -rf "$stale"
        fi
    done
}
release_stale_roots

root="$(mktemp -d "$cache/root.XXXXXX")"
# A machine's / is open to every user; mktemp makes it the owner's alone.
chmod 0755 "$root"
work="$(mktemp -d)"
mounts=()

# The processes whose root directory is the fresh root: everything started in it.
processes_in_root() {
    local dir
    for dir in /proc/[0-9]*; do
        [ "$(readlink "$dir/root" 2>/dev/null)" = "$root" ] && echo "${dir#/proc/}"
    done
    return 0
}
cleanup() {
    local pids i
    mapfile -t pids < <(processes_in_root)
    if [ ${#pids[@]} -gt 0 ]; then
        kill "${pids[@]}" 2>/dev/null || true
        for _ in $(seq 50); do
            [ -z "$(processes_in_root)" ] && break
            sleep 0.1
        done
        mapfile -t pids < <(processes_in_root)
        [ ${#pids[@]} -eq 0 ] || kill -KILL "${pids[@]}" 2>/dev/null || true
    fi
    stop_weston
    stop_x_session
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" || umount --lazy "${mounts[i]}" || true
    done
    # rm must not reach through a mount into the package cache or the host's /dev.
    if grep -q " $root/" /proc/self/mounts; then
        echo "fresh-machine.sh: $root still has mounts; it is left in place" >&2
    else
        rm -rf "$root"
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# mount_in_root TARGET MOUNT-ARGS...: mounts onto TARGET inside the root and remembers it.
mount_in_root() {
    local target="$root$1"
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    mounts+=("$target")
}

start=$SECONDS
elapsed() { echo "[$((SECONDS - start)) s] $*"; }

elapsed "debootstrap $suite (minbase, git, sudo) into $root"
if ! timeout 900 debootstrap --variant=minbase --include=git,sudo \
    --cache-dir="$cache/debootstrap" "$suite" "$root" "$mirror" >"$work/debootstrap.log" 2>&1; then
    tail -n 30 "$work/debootstrap.log" >&2
    exit 1
fi
mount_in_root /proc -t proc proc
mount_in_root /sys -t sysfs sysfs
mount_in_root /dev --bind /dev
mount_in_root /dev/pts --bind /dev/pts
mount_in_root /dev/shm -t tmpfs tmpfs
# Downloaded packages stay for the next run; apt checks each against the mirror's lists.
mount_in_root /var/cache/apt/archives --bind "$cache/apt"
cp /etc/resolv.conf "$root/etc/resolv.conf"

user=tester
chroot "$root" useradd --create-home --shell /bin/bash "$user"
echo "$user ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
chmod 0440 "$root/etc/sudoers.d/$user"
checkout="/home/$user/dentaku"
# Copies, not hard links: the clone changes hands below.
git clone --quiet --no-hardlinks . "$root$checkout"
git -C "$root$checkout" checkout --quiet --detach "$(git rev-parse HEAD)"
chroot "$root" chown -R "$user:$user" "$checkout"
elapsed "cloned $(git rev-parse --short HEAD) into $checkout"

# in_root SECONDS COMMAND: runs a command line as the user in the checkout, with a clean
# environment plus DISPLAY, bounded in time; the command replaces the shell, so that ending
# timeout's child ends the command.
in_root() {
    timeout "$1" chroot --userspec="$user:$user" "$root" env -i HOME="/home/$user" USER="$user" \
        LOGNAME="$user" PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin LANG=C.UTF-8 \
        DENTAKU_IN_FRESH_MACHINE=1 ${DISPLAY:+DISPLAY="$DISPLAY"} \
        bash -c "cd $checkout && exec $2"
}

if $full; then
    elapsed "./test.sh"
    in_root 14400 ./test.sh
    elapsed "./test.sh passed in a fresh machine"
    exit 0
fi

# The X server stays outside; clients in the root reach it through its abstract socket.
start_xvfb "$work" 1024x768x24

# until_form1 LABEL SECONDS COMMAND: runs COMMAND in the root until a "Form1" window is viewable
# on the Xvfb, then ends it. Fails when COMMAND ends first or the time is up.
until_form1() {
    local label="$1" seconds="$2" pid deadline=$((SECONDS + $2))
    in_root "$seconds" "$3" >"$work/$label.log" 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name '^Form1$' >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
            wait "$pid" || true
            tail -n 40 "$work/$label.log" >&2
            echo "fresh-machine.sh: $label showed no \"Form1\" window" >&2
            exit 1
        fi
        sleep 1
    done
    kill "$pid"
    wait "$pid" || true
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name '^Form1$' >/dev/null 2>&1 || break
        sleep 0.1
    done
    elapsed "$label: \"Form1\" appeared"
}

elapsed "./run.sh"
until_form1 run.sh 2700 ./run.sh

elapsed "tools/build-package.sh"
package="$(in_root 2700 tools/build-package.sh 2>"$work/package.log")" || {
    tail -n 40 "$work/package.log" >&2
    exit 1
}
elapsed "built $package; apt-get install"
in_root 1800 "sudo DEBIAN_FRONTEND=noninteractive apt-get install -y $package" \
    >"$work/install.log" 2>&1 || {
    tail -n 40 "$work/install.log" >&2
    exit 1
}
until_form1 dentaku 60 /usr/bin/dentaku

# A Wayland session: weston makes its socket in a runtime folder inside the root. The program
# runs as root there, the socket's owner; what is tested is that the package brought the
# platform plugin. Its window is mapped once Qt has attached a buffer to the surface it titled
# "Form1" (the client's protocol log; no X tool can see a Wayland window).
runtime=/run/wayland
mkdir -m 0700 "$root$runtime"
start_weston "$root$runtime" wayland-0
timeout 60 chroot "$root" env -i HOME=/root PATH=/usr/bin:/bin LANG=C.UTF-8 \
    XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-0 WAYLAND_DEBUG=1 \
    /usr/bin/dentaku >"$work/wayland.log" 2>&1 &
pid=$!
deadline=$((SECONDS + 60))
until grep -q 'set_title("Form1")' "$work/wayland.log" &&
    sed -n '/set_title("Form1")/,$p' "$work/wayland.log" | grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@'; do
    if ! kill -0 "$pid" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
        grep -v '^\[' "$work/wayland.log" | tail -n 20 >&2
        echo "fresh-machine.sh: /usr/bin/dentaku showed no \"Form1\" window on Wayland" >&2
        exit 1
    fi
    sleep 0.5
done
kill "$pid"
wait "$pid" || true
elapsed "dentaku (Wayland): \"Form1\" appeared"
elapsed "fresh machine passed"
