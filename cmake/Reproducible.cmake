# Two builds of one commit make the same bytes, wherever the checkout lies and whenever, by
# whomever and in whatever time zone, locale and umask they run.

# The checkout's and the build folder's paths stay out of what the compiler writes (__FILE__,
# debug information). GCC applies the last map that matches, so the build folder, usually inside
# the checkout, comes second.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                        -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()

# The linker stamps a Windows program's header with the time of the link unless told not to.
if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_link_options(LINKER:--no-insert-timestamp)
endif()

# The tools that the build runs and that write a time take it from SOURCE_DATE_EPOCH: Qt's rcc
# puts each resource's time into the program, and ImageMagick's convert, given none, writes its
# input file's times (those of the checkout) into every PNG it makes. Every custom command runs
# with it; the release date is that time (ReleaseDate.cmake).
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
    "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${DENTAKU_SOURCE_DATE_EPOCH}")
