# The build's one generator of source files from data, cmake/generate/generate.py (Python, its
# standard library alone), run when the build is configured: the stored layout's description
# and its header, the behaviour contract's tables, the Windows window's binding, the web page's
# files and the module's outcome codes, each from a template that reads like the file it makes.
#
#   dentaku_generate(<command> <argument>...)
#
# runs one of its commands (generate.py's usage lists them) and configures the build again when
# a file that it read changes, its templates and its own code among them. It writes a file only
# when its text changes, so that nothing that reads it is rebuilt for nothing. A fault in an
# input stops the configuration with the generator's message.

# Debian's own interpreter, /usr/bin/python3, before any other that comes first on the PATH.
if(NOT DEFINED Python3_EXECUTABLE AND NOT DEFINED Python3_ROOT_DIR)
    set(Python3_ROOT_DIR /usr)
endif()
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
set(DENTAKU_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/generate/generate.py)

function(dentaku_generate command)
    # No compiled modules in the source tree (-B), and nothing from the user's Python settings.
    execute_process(
        COMMAND ${Python3_EXECUTABLE} -B -E -s ${DENTAKU_GENERATOR}
                --source-dir ${PROJECT_SOURCE_DIR} ${command} ${ARGN}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE files_read
        ERROR_VARIABLE error)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${error}")
    endif()
    string(STRIP "${files_read}" files_read)
    string(REPLACE "\n" ";" files_read "${files_read}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files_read})
endfunction()
