# Writes the package's changelog in Debian's form from CHANGELOG.md: each release section
# ("## <version> - <yyyy-mm-dd>") becomes one entry, and its "- " items, with their two-space
# continuation lines, the entry's "  * " items.
#   cmake -DCHANGELOG=<CHANGELOG.md> -DOUTPUT=<file> -DPACKAGE=<name> -DMAINTAINER=<contact>
#         -P DebianChangelog.cmake

# The short English name of a date's weekday, by Sakamoto's method (day 0 is Sunday).
function(weekday_name year month day result)
    set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${month} - 1")
    list(GET month_offsets ${index} offset)
    if(month LESS 3)
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
    set(names Sun Mon Tue Wed Thu Fri Sat)
    list(GET names ${weekday} name)
    set(${result} ${name} PARENT_SCOPE)
endfunction()

# The trailer line of an entry dated yyyy-mm-dd, in the form of RFC 5322.
function(trailer_line year month day result)
    string(REGEX REPLACE "^0" "" month_number ${month})
    string(REGEX REPLACE "^0" "" day_number ${day})
    weekday_name(${year} ${month_number} ${day_number} weekday)
    set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    math(EXPR index "${month_number} - 1")
    list(GET month_names ${index} month_name)
    set(${result} " -- ${MAINTAINER}  ${weekday}, ${day} ${month_name} ${year} 00:00:00 +0000"
        PARENT_SCOPE)
endfunction()

# Appends one line of an entry's changes, which Debian's tools want within 80 columns.
macro(append_change line)
    string(LENGTH "${line}" length)
    if(length GREATER 80)
        message(FATAL_ERROR "${CHANGELOG}: wrap this note's lines to 78 columns: ${line}")
    endif()
    string(APPEND debian "${line}\n")
endmacro()

# Read whole and split by hand: a list made by file(STRINGS) would also split at every ";".
file(READ ${CHANGELOG} text)
string(REPLACE ";" "\\;" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

set(debian "")
set(trailer "")
foreach(line IN LISTS lines)
    if(line MATCHES "^## ([^ ]+) - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        if(trailer)
            string(APPEND debian "\n${trailer}\n\n")
        endif()
        string(APPEND debian "${PACKAGE} (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
        trailer_line(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} trailer)
    elseif(NOT trailer OR line STREQUAL "")
        # The title and the introduction before the first release are not part of any entry.
    elseif(line MATCHES "^- (.+)$")
        append_change("  * ${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  ([^ ].*)$")
        append_change("    ${CMAKE_MATCH_1}")
    else()
        message(FATAL_ERROR "${CHANGELOG}: a release's notes are \"- \" items, not \"${line}\"")
    endif()
endforeach()
if(NOT trailer)
    message(FATAL_ERROR "${CHANGELOG} holds no release")
endif()
string(APPEND debian "\n${trailer}\n")

file(WRITE ${OUTPUT} "${debian}")
