# Turns the window's stored layout (the Designer file) into a C++ header for the Windows window:
# the window's title, outer rectangle and font, and each control in tab order with its class,
# rectangle, caption, accessible name and the handler its click is bound to.
#   cmake -DUI_FILE=Unit1.ui -DOUTPUT=Unit1Layout.h -P GenerateLayout.cmake
# The file is read with regular expressions: it is our own, written by Designer, with one
# property per element; a control it cannot read in full stops the build.

function(fail message)
    message(FATAL_ERROR "${UI_FILE}: ${message}")
endfunction()

# The text of XML character data as the body of a wide string literal.
function(wide_literal xml out)
    string(REPLACE "&lt;" "<" text "${xml}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    set(${out} "L\"${text}\"" PARENT_SCOPE)
endfunction()

# "{x, y, width, height}" from the first <rect> in `xml`.
function(rect_of xml out what)
    if(NOT xml MATCHES "<rect>[ \r\n]*<x>(-?[0-9]+)</x>[ \r\n]*<y>(-?[0-9]+)</y>[ \r\n]*<width>([0-9]+)</width>[ \r\n]*<height>([0-9]+)</height>")
        fail("no geometry for ${what}")
    endif()
    set(${out} "{${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}, ${CMAKE_MATCH_3}, ${CMAKE_MATCH_4}}" PARENT_SCOPE)
endfunction()

# The <string> of the property `name` in `xml` as a wide literal; L"" when it is not set.
function(string_property xml name out)
    if(xml MATCHES "<property name=\"${name}\">[ \r\n]*<string>([^<]*)</string>")
        wide_literal("${CMAKE_MATCH_1}" literal)
    else()
        set(literal "L\"\"")
    endif()
    set(${out} "${literal}" PARENT_SCOPE)
endfunction()

file(READ "${UI_FILE}" ui)
get_filename_component(unit "${UI_FILE}" NAME_WE)

if(NOT ui MATCHES "<class>([A-Za-z0-9_]+)</class>[ \r\n]*<widget class=\"[A-Za-z]+\" name=\"([A-Za-z0-9_]+)\">")
    fail("no window")
endif()
set(form_class ${CMAKE_MATCH_1})
set(form_name ${CMAKE_MATCH_2})
rect_of("${ui}" window_rect "the window")
string_property("${ui}" windowTitle window_title)
if(NOT ui MATCHES "<font>[ \r\n]*<family>([^<]*)</family>[ \r\n]*<pointsize>([0-9]+)</pointsize>")
    fail("no window font")
endif()
wide_literal("${CMAKE_MATCH_1}" font_family)
set(font_points ${CMAKE_MATCH_2})

if(NOT ui MATCHES "<tabstops>(.*)</tabstops>")
    fail("no tab order")
endif()
string(REGEX MATCHALL "<tabstop>[A-Za-z0-9_]+</tabstop>" tabstops "${CMAKE_MATCH_1}")

set(controls "")
foreach(tabstop IN LISTS tabstops)
    string(REGEX REPLACE "</?tabstop>" "" name "${tabstop}")
    # The control's own element, up to its end: the controls hold no widgets of their own.
    string(FIND "${ui}" "name=\"${name}\">" start)
    if(start EQUAL -1)
        fail("tab stop ${name} names no control")
    endif()
    string(SUBSTRING "${ui}" ${start} -1 rest)
    string(FIND "${rest}" "</widget>" end)
    string(SUBSTRING "${rest}" 0 ${end} widget)

    if(NOT ui MATCHES "<widget class=\"([A-Za-z0-9_:]+)\" name=\"${name}\">")
        fail("no class for ${name}")
    endif()
    set(widget_class ${CMAKE_MATCH_1})
    # A custom widget is the Qt class it extends.
    if(ui MATCHES "<class>${widget_class}</class>[ \r\n]*<extends>([A-Za-z]+)</extends>")
        set(widget_class ${CMAKE_MATCH_1})
    endif()
    if(widget_class STREQUAL "QLineEdit")
        set(kind Edit)
    elseif(widget_class STREQUAL "QPushButton")
        set(kind Button)
    else()
        fail("${name} is a ${widget_class}, which the Windows window has no control for")
    endif()
    rect_of("${widget}" rect ${name})
    string_property("${widget}" text caption)
    string_property("${widget}" accessibleName accessible_name)

    set(click nullptr)
    if(ui MATCHES "<sender>${name}</sender>[ \r\n]*<signal>clicked\\(\\)</signal>[ \r\n]*<receiver>${form_name}</receiver>[ \r\n]*<slot>([A-Za-z0-9_]+)\\(\\)</slot>")
        set(click "&${form_class}::${CMAKE_MATCH_1}")
    endif()
    string(APPEND controls
        "    {L\"${name}\", ControlClass::${kind}, &${form_class}::${name}, ${rect}, ${caption},\n"
        "     ${accessible_name}, ${click}},\n")
endforeach()
list(LENGTH tabstops control_count)

set(header "// Made from ${UI_FILE} by GenerateLayout.cmake at build time.
#pragma once

#include \"FormLayout.h\"
#include \"${unit}.h\"

#include <array>

namespace dentaku::win32 {

inline constexpr WindowLayout kFormLayout = {
    ${window_title}, ${window_rect}, ${font_family}, ${font_points}};

// In tab order.
inline constexpr std::array<ControlLayout, ${control_count}> kControlLayouts = {{
${controls}}};

} // namespace dentaku::win32
")
file(WRITE "${OUTPUT}" "${header}")
