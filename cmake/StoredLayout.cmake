# The window's stored layout, read once: ui/Unit1.ui, the Designer file, becomes one description
# that no toolkit owns, `<build>/layout/Unit1.json`, and the same description as a C++ header,
# `<build>/layout/include/layout/Unit1Layout.h` (target dentaku::layout). The Windows program, the
# web page, the layout tests and the scripts that need the window's size read these; the Qt
# window reads the .ui itself through uic, and its layout test checks the two agree.
#
#   dentaku_stored_layout(UI_FILE <file.ui> FONT_FALLBACKS <family>...)
#
# sets DENTAKU_LAYOUT_JSON to the description's path. The description holds the window's class,
# name, title, outer rectangle and font (with the families that stand in for it where it is
# missing), and each control in tab order with its kind, rectangle, caption, accessible name and
# the handler its click is bound to. The .ui is read with regular expressions: it is our own,
# written by Designer, with one property per element; what cannot be read in full stops the
# configuration.
include(${CMAKE_CURRENT_LIST_DIR}/GeneratedFiles.cmake)

# XML character data as plain text.
function(_layout_xml_text xml out)
    string(REPLACE "&lt;" "<" text "${xml}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# "left": x, "top": y, "width": w, "height": h from the first <rect> in `xml`.
function(_layout_rect xml out what)
    if(NOT xml MATCHES "<rect>[ \r\n]*<x>(-?[0-9]+)</x>[ \r\n]*<y>(-?[0-9]+)</y>[ \r\n]*<width>([0-9]+)</width>[ \r\n]*<height>([0-9]+)</height>")
        message(FATAL_ERROR "${_layout_ui}: no geometry for ${what}")
    endif()
    set(${out} "\"left\": ${CMAKE_MATCH_1}, \"top\": ${CMAKE_MATCH_2}, \"width\": ${CMAKE_MATCH_3}, \"height\": ${CMAKE_MATCH_4}"
        PARENT_SCOPE)
endfunction()

# The <string> of the property `name` in `xml` as a JSON string; "" when it is not set.
function(_layout_string_property xml name out)
    set(text "")
    if(xml MATCHES "<property name=\"${name}\">[ \r\n]*<string>([^<]*)</string>")
        _layout_xml_text("${CMAKE_MATCH_1}" text)
    endif()
    dentaku_quoted("${text}" json)
    set(${out} "${json}" PARENT_SCOPE)
endfunction()

# The description, as JSON text, of the .ui's window.
function(_layout_describe ui fallbacks out)
    if(NOT ui MATCHES "<class>([A-Za-z0-9_]+)</class>[ \r\n]*<widget class=\"[A-Za-z]+\" name=\"([A-Za-z0-9_]+)\">")
        message(FATAL_ERROR "${_layout_ui}: no window")
    endif()
    set(window_class ${CMAKE_MATCH_1})
    set(window_name ${CMAKE_MATCH_2})
    _layout_rect("${ui}" window_rect "the window")
    _layout_string_property("${ui}" windowTitle title)
    if(NOT ui MATCHES "<font>[ \r\n]*<family>([^<]*)</family>[ \r\n]*<pointsize>([0-9]+)</pointsize>")
        message(FATAL_ERROR "${_layout_ui}: no window font")
    endif()
    _layout_xml_text("${CMAKE_MATCH_1}" family)
    dentaku_quoted("${family}" family)
    set(points ${CMAKE_MATCH_2})
    # The layout is for 96 dots per inch, where a point is 96/72 pixels: 9 points are 12 pixels.
    math(EXPR pixels "(${points} * 96 + 36) / 72")
    set(fallback_list "")
    foreach(fallback IN LISTS fallbacks)
        dentaku_quoted("${fallback}" quoted)
        list(APPEND fallback_list "${quoted}")
    endforeach()
    list(JOIN fallback_list ", " fallback_list)

    if(NOT ui MATCHES "<tabstops>(.*)</tabstops>")
        message(FATAL_ERROR "${_layout_ui}: no tab order")
    endif()
    string(REGEX MATCHALL "<tabstop>[A-Za-z0-9_]+</tabstop>" tabstops "${CMAKE_MATCH_1}")
    set(controls "")
    foreach(tabstop IN LISTS tabstops)
        string(REGEX REPLACE "</?tabstop>" "" name "${tabstop}")
        # The control's own element, up to its end: the controls hold no widgets of their own.
        string(FIND "${ui}" "name=\"${name}\">" start)
        if(start EQUAL -1)
            message(FATAL_ERROR "${_layout_ui}: the tab stop ${name} names no control")
        endif()
        string(SUBSTRING "${ui}" ${start} -1 rest)
        string(FIND "${rest}" "</widget>" end)
        string(SUBSTRING "${rest}" 0 ${end} widget)

        if(NOT ui MATCHES "<widget class=\"([A-Za-z0-9_:]+)\" name=\"${name}\">")
            message(FATAL_ERROR "${_layout_ui}: no class for ${name}")
        endif()
        set(widget_class ${CMAKE_MATCH_1})
        # A custom widget is the Qt class it extends.
        if(ui MATCHES "<class>${widget_class}</class>[ \r\n]*<extends>([A-Za-z]+)</extends>")
            set(widget_class ${CMAKE_MATCH_1})
        endif()
        if(widget_class STREQUAL "QLineEdit")
            set(kind edit)
        elseif(widget_class STREQUAL "QPushButton")
            set(kind button)
        else()
            message(FATAL_ERROR "${_layout_ui}: ${name} is a ${widget_class}, a kind of control the description has no name for")
        endif()
        _layout_rect("${widget}" rect ${name})
        _layout_string_property("${widget}" text caption)
        _layout_string_property("${widget}" accessibleName accessible_name)
        set(click "")
        if(ui MATCHES "<sender>${name}</sender>[ \r\n]*<signal>clicked\\(\\)</signal>[ \r\n]*<receiver>${window_name}</receiver>[ \r\n]*<slot>([A-Za-z0-9_]+)\\(\\)</slot>")
            set(click ${CMAKE_MATCH_1})
        endif()
        list(APPEND controls "    {\"name\": \"${name}\", \"kind\": \"${kind}\", ${rect},\n     \"caption\": ${caption}, \"accessibleName\": ${accessible_name}, \"click\": \"${click}\"}")
    endforeach()
    list(JOIN controls ",\n" controls)

    set(${out} "{
  \"windowClass\": \"${window_class}\", \"name\": \"${window_name}\", \"title\": ${title},
  ${window_rect},
  \"font\": {\"family\": ${family}, \"points\": ${points}, \"pixels\": ${pixels},
           \"fallbacks\": [${fallback_list}]},
  \"controls\": [
${controls}
  ]
}
" PARENT_SCOPE)
endfunction()

# A string of the description as a C++ string literal (UTF-8 kept as it is).
function(_layout_cpp_string json path out)
    string(JSON text GET "${json}" ${path})
    dentaku_quoted("${text}" quoted)
    set(${out} "${quoted}" PARENT_SCOPE)
endfunction()

# "{left, top, width, height}" of an object of the description.
function(_layout_cpp_rect json out)
    set(values "")
    foreach(field left top width height)
        string(JSON value GET "${json}" ${ARGN} ${field})
        list(APPEND values ${value})
    endforeach()
    list(JOIN values ", " values)
    set(${out} "{${values}}" PARENT_SCOPE)
endfunction()

# The C++ header: the description as constants of the types in shell/Layout.h.
function(_layout_header json source out)
    _layout_cpp_string("${json}" windowClass window_class)
    _layout_cpp_string("${json}" name name)
    _layout_cpp_string("${json}" title title)
    _layout_cpp_rect("${json}" outer)
    _layout_cpp_string("${json}" "font;family" family)
    string(JSON points GET "${json}" font points)
    string(JSON pixels GET "${json}" font pixels)

    string(JSON fallback_count LENGTH "${json}" font fallbacks)
    set(fallbacks "")
    if(fallback_count GREATER 0)
        math(EXPR last "${fallback_count} - 1")
        foreach(i RANGE ${last})
            _layout_cpp_string("${json}" "font;fallbacks;${i}" fallback)
            list(APPEND fallbacks "${fallback}")
        endforeach()
    endif()
    list(JOIN fallbacks ", " fallbacks)

    string(JSON control_count LENGTH "${json}" controls)
    math(EXPR last "${control_count} - 1")
    set(controls "")
    foreach(i RANGE ${last})
        _layout_cpp_string("${json}" "controls;${i};name" control_name)
        string(JSON kind GET "${json}" controls ${i} kind)
        if(kind STREQUAL "edit")
            set(kind Edit)
        else()
            set(kind Button)
        endif()
        _layout_cpp_rect("${json}" rect controls ${i})
        _layout_cpp_string("${json}" "controls;${i};caption" caption)
        _layout_cpp_string("${json}" "controls;${i};accessibleName" accessible_name)
        _layout_cpp_string("${json}" "controls;${i};click" click)
        string(APPEND controls
            "    {${control_name}, ControlKind::${kind}, ${rect}, ${caption}, ${accessible_name},\n"
            "     ${click}},\n")
    endforeach()

    set(${out} "// Made from ${source} when the build was configured (cmake/StoredLayout.cmake).
#pragma once

#include \"shell/Layout.h\"

#include <array>
#include <string_view>

namespace dentaku::layout {

inline constexpr std::array<std::string_view, ${fallback_count}> kForm1FontFallbacks = {${fallbacks}};

// In tab order.
inline constexpr std::array<Control, ${control_count}> kForm1Controls = {{
${controls}}};

inline constexpr Window kForm1 = {
    ${window_class}, ${name}, ${title}, ${outer},
    {${family}, ${points}, ${pixels}, kForm1FontFallbacks}, kForm1Controls};

} // namespace dentaku::layout
" PARENT_SCOPE)
endfunction()

function(dentaku_stored_layout)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "UI_FILE" "FONT_FALLBACKS")
    set(_layout_ui ${arg_UI_FILE})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${arg_UI_FILE})
    file(READ ${arg_UI_FILE} ui)
    get_filename_component(unit ${arg_UI_FILE} NAME_WE)
    file(RELATIVE_PATH source ${PROJECT_SOURCE_DIR} ${arg_UI_FILE})

    _layout_describe("${ui}" "${arg_FONT_FALLBACKS}" json)
    set(dir ${PROJECT_BINARY_DIR}/layout)
    dentaku_write_if_changed(${dir}/${unit}.json "${json}")
    _layout_header("${json}" ${source} header)
    dentaku_write_if_changed(${dir}/include/layout/${unit}Layout.h "${header}")

    add_library(dentaku_layout INTERFACE)
    add_library(dentaku::layout ALIAS dentaku_layout)
    target_include_directories(dentaku_layout INTERFACE ${dir}/include ${PROJECT_SOURCE_DIR})
    set(DENTAKU_LAYOUT_JSON ${dir}/${unit}.json PARENT_SCOPE)
endfunction()
