# Writes the package's copyright file in Debian's machine-readable form from LICENSE: the
# holder from its "Copyright (c)" line, the licence text from the lines after it.
#   cmake -DLICENSE=<LICENSE> -DOUTPUT=<file> -DUPSTREAM_NAME=<name> -DSOURCE=<url>
#         -P DebianCopyright.cmake

file(READ ${LICENSE} text)
if(NOT text MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.+)$")
    message(FATAL_ERROR "${LICENSE}: no \"Copyright (c) <year> <holder>\" line before the licence")
endif()
set(holder "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" licence)
# A field's continuation lines start with a space, and an empty one is a lone ".".
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence "${licence}")

# Debian calls this licence, the one often named MIT, "Expat".
file(WRITE ${OUTPUT} "\
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${UPSTREAM_NAME}
Source: ${SOURCE}

Files: *
Copyright: ${holder}
License: Expat

License: Expat
 ${licence}
")
