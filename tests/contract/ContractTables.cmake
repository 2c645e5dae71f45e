# The behaviour contract's tables (key_scenarios.json and keyboard.json, described in README.md
# beside them) as C++ constants for the C++ drivers: `<build>/contract/include/contract/Tables.h`,
# made when the build is configured. A row that is not of the tables' form, or a key caption the
# stored layout has no key for, stops the configuration.
#
#   dentaku_contract_tables(KEY_SCENARIOS <json> KEYBOARD <json> LAYOUT <layout json> OUTPUT <h>)
include(${PROJECT_SOURCE_DIR}/cmake/GeneratedFiles.cmake)

# A row's name as a test name of letters, digits and "_": "＋ fails on a letter" gives
# "plus_fails_on_a_letter".
function(_contract_test_name name out)
    foreach(pair "＋;plus" "－;minus" "×;times" "÷;divide" "＝;equals")
        list(GET pair 0 caption)
        list(GET pair 1 word)
        string(REPLACE "${caption}" " ${word} " name "${name}")
    endforeach()
    string(REGEX REPLACE "[^A-Za-z0-9]+" "_" name "${name}")
    string(REGEX REPLACE "^_|_$" "" name "${name}")
    set(${out} "${name}" PARENT_SCOPE)
endfunction()

# The keys that a row can press: a key's name, after a modifier or none.
set(_contract_press "^((shift|alt|ctrl)\\+)?(Tab|Return|KP_Enter|space|Escape|Left|Right|Up|Down|[a-z0-9])$")

# A member of a row, or `default` where the row has none.
function(_contract_member json row member default out)
    string(JSON value ERROR_VARIABLE missing GET "${json}" ${row} ${member})
    if(missing)
        set(value "${default}")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The row's test name, which must be new among the table's (_contract_names).
macro(_contract_row_name json row)
    string(JSON name GET "${json}" ${row} name)
    _contract_test_name("${name}" test_name)
    if("${test_name}" IN_LIST _contract_names)
        message(FATAL_ERROR "${_contract_file}: two rows are named alike (${test_name})")
    endif()
    list(APPEND _contract_names "${test_name}")
endmacro()

function(_contract_key_scenarios json captions out)
    string(JSON count LENGTH "${json}")
    math(EXPR last "${count} - 1")
    set(arrays "")
    set(rows "")
    set(_contract_names "")
    foreach(row RANGE ${last})
        _contract_row_name("${json}" ${row})
        string(JSON step_count LENGTH "${json}" ${row} steps)
        math(EXPR step_last "${step_count} - 1")
        set(steps "")
        foreach(step_index RANGE ${step_last})
            string(JSON step GET "${json}" ${row} steps ${step_index})
            if(NOT step MATCHES "^(type|paste|key|copy|press)( |$)" AND NOT step STREQUAL "copy-no-text")
                message(FATAL_ERROR "${_contract_file}: \"${name}\": a step is \"type ...\", \"paste ...\", \"key ...\", \"copy ...\", \"copy-no-text\" or \"press ...\", not \"${step}\"")
            endif()
            if(step MATCHES "^press( |$)")
                string(REGEX REPLACE "^press ?" "" press "${step}")
                if(NOT press MATCHES "${_contract_press}")
                    message(FATAL_ERROR "${_contract_file}: \"${name}\": no key \"${press}\"")
                endif()
            endif()
            if(step MATCHES "^key (.*)$" AND NOT CMAKE_MATCH_1 IN_LIST captions)
                message(FATAL_ERROR "${_contract_file}: \"${name}\": the layout has no key \"${CMAKE_MATCH_1}\"")
            endif()
            dentaku_quoted("${step}" step)
            list(APPEND steps "${step}")
        endforeach()
        list(JOIN steps ", " steps)

        string(JSON report_count ERROR_VARIABLE no_reports LENGTH "${json}" ${row} reports)
        if(no_reports)
            set(report_count 0)
        endif()
        set(reports "")
        if(report_count GREATER 0)
            math(EXPR report_last "${report_count} - 1")
            foreach(report_index RANGE ${report_last})
                string(JSON report GET "${json}" ${row} reports ${report_index})
                dentaku_quoted("${report}" report)
                list(APPEND reports "${report}")
            endforeach()
        endif()
        list(JOIN reports ", " reports)

        string(JSON entry GET "${json}" ${row} entry)
        _contract_member("${json}" ${row} focus "" focus)
        if(NOT focus STREQUAL "" AND NOT focus IN_LIST captions)
            message(FATAL_ERROR "${_contract_file}: \"${name}\": the layout has no key \"${focus}\"")
        endif()
        foreach(text name entry focus)
            dentaku_quoted("${${text}}" ${text})
        endforeach()
        string(APPEND arrays
            "inline constexpr std::array<std::string_view, ${step_count}> kSteps${row} = {${steps}};\n"
            "inline constexpr std::array<std::string_view, ${report_count}> kReports${row} = {${reports}};\n")
        string(APPEND rows "    {${name}, \"${test_name}\", rows::kSteps${row}, ${entry}, rows::kReports${row}, ${focus}},\n")
    endforeach()
    set(${out} "namespace rows {\n${arrays}} // namespace rows\n\n"
        "inline constexpr std::array<KeyScenario, ${count}> kKeyScenarios = {{\n${rows}}};\n"
        PARENT_SCOPE)
endfunction()

function(_contract_keyboard json controls out)
    string(JSON count LENGTH "${json}")
    math(EXPR last "${count} - 1")
    set(rows "")
    set(_contract_names "")
    foreach(row RANGE ${last})
        _contract_row_name("${json}" ${row})
        string(JSON focus GET "${json}" ${row} focus)
        _contract_member("${json}" ${row} entry "" entry)
        string(JSON press GET "${json}" ${row} press)
        string(JSON focus_after GET "${json}" ${row} focusAfter)
        string(JSON pressed GET "${json}" ${row} pressed)
        _contract_member("${json}" ${row} selectsEntry OFF selects)
        foreach(control focus focus_after pressed)
            if(NOT "${${control}}" STREQUAL "" AND NOT "${${control}}" IN_LIST controls)
                message(FATAL_ERROR "${_contract_file}: \"${name}\": the layout has no control \"${${control}}\"")
            endif()
        endforeach()
        if(NOT press MATCHES "${_contract_press}")
            message(FATAL_ERROR "${_contract_file}: \"${name}\": no key \"${press}\"")
        endif()
        foreach(text name focus entry press focus_after pressed)
            dentaku_quoted("${${text}}" ${text})
        endforeach()
        if(selects)
            set(selects true)
        else()
            set(selects false)
        endif()
        string(APPEND rows "    {${name}, \"${test_name}\", ${focus}, ${entry}, ${press}, ${focus_after}, ${pressed}, ${selects}},\n")
    endforeach()
    set(${out} "inline constexpr std::array<KeyboardRow, ${count}> kKeyboard = {{\n${rows}}};\n"
        PARENT_SCOPE)
endfunction()

function(dentaku_contract_tables)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "KEY_SCENARIOS;KEYBOARD;LAYOUT;OUTPUT" "")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${arg_KEY_SCENARIOS} ${arg_KEYBOARD} ${arg_LAYOUT})

    file(READ ${arg_LAYOUT} layout)
    string(JSON control_count LENGTH "${layout}" controls)
    math(EXPR last "${control_count} - 1")
    set(captions "")
    set(controls "")
    foreach(i RANGE ${last})
        string(JSON kind GET "${layout}" controls ${i} kind)
        string(JSON name GET "${layout}" controls ${i} name)
        list(APPEND controls ${name})
        if(kind STREQUAL "button")
            string(JSON caption GET "${layout}" controls ${i} caption)
            list(APPEND captions "${caption}")
        endif()
    endforeach()

    set(_contract_file ${arg_KEY_SCENARIOS})
    file(READ ${arg_KEY_SCENARIOS} json)
    _contract_key_scenarios("${json}" "${captions}" key_scenarios)
    set(_contract_file ${arg_KEYBOARD})
    file(READ ${arg_KEYBOARD} json)
    _contract_keyboard("${json}" "${controls}" keyboard)

    set(header "// Made from tests/contract/key_scenarios.json and keyboard.json when the build was
// configured (tests/contract/ContractTables.cmake).
#pragma once

#include \"contract/Contract.h\"

#include <array>
#include <string_view>

namespace dentaku::contract {

${key_scenarios}
${keyboard}
} // namespace dentaku::contract
")
    dentaku_write_if_changed(${arg_OUTPUT} "${header}")
endfunction()
