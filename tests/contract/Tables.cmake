# The behaviour contract's tables as the tests read them, made when the build is configured
# (cmake/generate/contract_tables.py): constants for the C++ tests (the library dentaku::contract)
# and one JSON file for the web edition's driver (DENTAKU_CONTRACT_JSON). A row that is not of its
# table's form, or names a key, a control or a message that is not there, stops it. Included by
# every folder of tests that needs them, once a build.
include_guard(GLOBAL)

set(contract_include ${CMAKE_CURRENT_BINARY_DIR}/include)
set(DENTAKU_CONTRACT_JSON ${CMAKE_CURRENT_BINARY_DIR}/contract.json CACHE INTERNAL
    "The key scenarios and the messages, as the web edition's driver reads them")
dentaku_generate(contract --layout ${DENTAKU_LAYOUT_JSON}
    --key-scenarios ${CMAKE_CURRENT_LIST_DIR}/key_scenarios.json
    --keyboard ${CMAKE_CURRENT_LIST_DIR}/keyboard.json
    --messages ${CMAKE_CURRENT_LIST_DIR}/messages.json
    --window ${CMAKE_CURRENT_LIST_DIR}/window.json
    --header ${contract_include}/contract/Tables.h
    --window-header ${contract_include}/contract/WindowTable.h
    --json ${DENTAKU_CONTRACT_JSON})

add_library(dentaku_contract INTERFACE)
add_library(dentaku::contract ALIAS dentaku_contract)
target_include_directories(dentaku_contract INTERFACE
    ${contract_include} ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(dentaku_contract INTERFACE dentaku::layout)
