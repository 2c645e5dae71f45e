# Run by cpack after it makes the Windows packages (CPACK_POST_BUILD_SCRIPTS): clears the user
# and group ids in the zip's members and sets their times to SOURCE_DATE_EPOCH (PackageTime.cmake).
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "[.]zip$")
        execute_process(
            COMMAND ${CPACK_DENTAKU_STRIP_NONDETERMINISM} --type zip
                    --timestamp $ENV{SOURCE_DATE_EPOCH} ${package}
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
