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
