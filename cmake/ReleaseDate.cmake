# The newest release in CHANGELOG.md ("## <version> - <yyyy-mm-dd>") must be this version; its
# date becomes DENTAKU_RELEASE_DATE, which the metainfo and the manual page show.
set(changelog ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} release_headings REGEX "^## ")
if(NOT release_headings)
    message(FATAL_ERROR "CHANGELOG.md holds no release heading")
endif()
list(GET release_headings 0 newest)
if(NOT newest MATCHES "^## ([^ ]+) - ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
    message(FATAL_ERROR "CHANGELOG.md: a release heading is \"## <version> - <yyyy-mm-dd>\", not \"${newest}\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR
        "CHANGELOG.md's newest release is ${CMAKE_MATCH_1}, the project's version is ${PROJECT_VERSION}")
endif()
set(DENTAKU_RELEASE_DATE ${CMAKE_MATCH_2})

# The one time stamp of every file the build makes: midnight UTC at the start of the release date,
# as seconds since 1970 (SOURCE_DATE_EPOCH). It is a fact of the source, the same in every clone
# and on every machine, and the time that the Debian changelog's entry already gives.
function(seconds_since_1970 date result)
    string(REGEX MATCH "^([0-9]+)-0?([0-9]+)-0?([0-9]+)$" parts ${date})
    set(year ${CMAKE_MATCH_1})
    set(month ${CMAKE_MATCH_2})
    set(day ${CMAKE_MATCH_3})
    # Days by the civil calendar counted from March, so that a leap day ends its year: 146097
    # days are 400 years, and 719468 days lie from 0000-03-01 to 1970-01-01.
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR month "${month} + 9")
    else()
        math(EXPR month "${month} - 3")
    endif()
    math(EXPR era_year "${year} % 400")
    math(EXPR days "${year} / 400 * 146097 + ${era_year} * 365 + ${era_year} / 4 - ${era_year} / 100 + (153 * ${month} + 2) / 5 + ${day} - 1 - 719468")
    math(EXPR seconds "${days} * 86400")
    set(${result} ${seconds} PARENT_SCOPE)
endfunction()
seconds_since_1970(${DENTAKU_RELEASE_DATE} DENTAKU_SOURCE_DATE_EPOCH)
