#!/bin/sh
# makensis building a 64-bit installer, which a 64-bit-only Windows or Wine can start (its default
# x86 stub cannot). The target must reach makensis as one argument, which CPack's pre-arguments
# would split on the space.
exec makensis "-XTarget amd64-unicode" "$@"
