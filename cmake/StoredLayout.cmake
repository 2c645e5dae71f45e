# The window's stored layout, read once: ui/Unit1.ui, the Designer file, becomes one description
# that no toolkit owns, `<build>/layout/Unit1.json`, and the same description as a C++ header,
# `<build>/layout/include/layout/Unit1Layout.h` (target dentaku::layout), both made by the
# generator (cmake/generate/stored_layout.py). The Windows program, the web page and the
# benchmarks' bare windows read these; the Qt window reads the .ui itself through uic. The tests
# hold every program to the window table (tests/contract/window.json), written apart from both.
#
#   dentaku_stored_layout(UI_FILE <file.ui> FONT_FALLBACKS <family>...)
#
# sets DENTAKU_LAYOUT_JSON to the description's path.
include(${CMAKE_CURRENT_LIST_DIR}/Generate.cmake)

function(dentaku_stored_layout)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "UI_FILE" "FONT_FALLBACKS")
    get_filename_component(unit ${arg_UI_FILE} NAME_WE)
    set(dir ${PROJECT_BINARY_DIR}/layout)
    dentaku_generate(layout --ui ${arg_UI_FILE} --font-fallbacks ${arg_FONT_FALLBACKS}
                     --json ${dir}/${unit}.json --header ${dir}/include/layout/${unit}Layout.h)

    add_library(dentaku_layout INTERFACE)
    add_library(dentaku::layout ALIAS dentaku_layout)
    target_include_directories(dentaku_layout INTERFACE ${dir}/include ${PROJECT_SOURCE_DIR})
    set(DENTAKU_LAYOUT_JSON ${dir}/${unit}.json PARENT_SCOPE)
endfunction()
