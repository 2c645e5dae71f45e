# What every package of Dentaku says about it, whatever its format.
set(CPACK_PACKAGE_VENDOR "Dentaku")
set(CPACK_PACKAGE_CONTACT "Dentaku maintainers <maintainers@dentaku.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small, exact desktop calculator")

# Every time a package holds is the release's time: the times of the archives' members that
# cpack writes itself and the one that strip writes into a Windows program's header. cpack sets
# SOURCE_DATE_EPOCH from it before it makes a package.
set(CPACK_DENTAKU_SOURCE_DATE_EPOCH ${DENTAKU_SOURCE_DATE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageTime.cmake)
