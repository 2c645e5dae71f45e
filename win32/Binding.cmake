# Binds the stored layout's controls to the Windows window's fields and handlers, as uic does for
# the Qt window: from the layout's description (cmake/StoredLayout.cmake), the header
# `<build>/win32/generated/win32/Unit1Binding.h`, made when the build is configured, with the field
# of TForm1 that holds each control and the handler its click is bound to, in tab order.
#
#   dentaku_win32_binding(LAYOUT <Unit1.json> OUTPUT <header>)
include(${PROJECT_SOURCE_DIR}/cmake/GeneratedFiles.cmake)

function(dentaku_win32_binding)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "LAYOUT;OUTPUT" "")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${arg_LAYOUT})
    file(READ ${arg_LAYOUT} layout)
    string(JSON form_class GET "${layout}" windowClass)
    string(JSON count LENGTH "${layout}" controls)
    math(EXPR last "${count} - 1")
    set(fields "")
    set(handlers "")
    foreach(i RANGE ${last})
        string(JSON name GET "${layout}" controls ${i} name)
        string(JSON click GET "${layout}" controls ${i} click)
        list(APPEND fields "&${form_class}::${name}")
        if(click STREQUAL "")
            list(APPEND handlers nullptr)
        else()
            list(APPEND handlers "&${form_class}::${click}")
        endif()
    endforeach()
    list(JOIN fields ",\n    " fields)
    list(JOIN handlers ",\n    " handlers)
    set(header "// Made from the stored layout's description when the build was configured
// (win32/Binding.cmake).
#pragma once

#include \"win32/Unit1.h\"

#include <array>

namespace dentaku::win32 {

// The window's field that holds each stored control, in tab order.
inline constexpr std::array<HWND ${form_class}::*, ${count}> kControlFields = {
    ${fields}};

// The handler bound to each stored control's click, in tab order; nullptr where none is.
inline constexpr std::array<void (${form_class}::*)(), ${count}> kClickHandlers = {
    ${handlers}};

} // namespace dentaku::win32
")
    dentaku_write_if_changed(${arg_OUTPUT} "${header}")
endfunction()
