# Runs the Windows programs of the build (its tests, their discovery) under Wine, in a private
# session under DENTAKU_WINE_SESSION: a Wine prefix and an Xvfb display of their own
# (tools/wine-session.sh).
set(DENTAKU_WINE_SESSION_SCRIPT ${PROJECT_SOURCE_DIR}/tools/wine-session.sh)
set(CMAKE_CROSSCOMPILING_EMULATOR ${DENTAKU_WINE_SESSION_SCRIPT} run ${DENTAKU_WINE_SESSION})

# Called in tests/: the session starts when ctest reads the tests, before it lists the tests of
# any program (which takes longer than listing may on a new prefix), and is stopped after the
# tests of the fixture wine_session, once no program runs in it.
function(add_wine_session_tests)
    set(start_script ${CMAKE_CURRENT_BINARY_DIR}/StartWineSession.cmake)
    file(GENERATE OUTPUT ${start_script} CONTENT
        "execute_process(COMMAND ${DENTAKU_WINE_SESSION_SCRIPT} start ${DENTAKU_WINE_SESSION})\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${start_script})
    add_test(NAME wine_session_stop
        COMMAND ${DENTAKU_WINE_SESSION_SCRIPT} stop ${DENTAKU_WINE_SESSION})
    set_tests_properties(wine_session_stop PROPERTIES FIXTURES_CLEANUP wine_session)
endfunction()
