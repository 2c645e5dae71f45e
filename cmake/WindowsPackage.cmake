# `cpack` in the build folder makes the installer dentaku-<version>-win64.exe (NSIS, 64-bit) and
# the portable dentaku-<version>-win64.zip, both from the install rules: Dentaku.exe alone.
install(TARGETS Dentaku RUNTIME DESTINATION .)

set(CPACK_GENERATOR NSIS64 ZIP)
set(CPACK_PACKAGE_NAME Dentaku)
include(${CMAKE_CURRENT_LIST_DIR}/PackageInfo.cmake)
set(CPACK_PACKAGE_FILE_NAME dentaku-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
# The zip holds the program itself, not a folder around it.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# The zip's members carry the user and group ids of whoever built it, which CPack cannot set:
# strip-nondeterminism, Debian's tool for this, clears them once the zip is made.
find_program(STRIP_NONDETERMINISM strip-nondeterminism REQUIRED)
set(CPACK_DENTAKU_STRIP_NONDETERMINISM ${STRIP_NONDETERMINISM})
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/NormalizeZip.cmake)

# C:\Program Files\Dentaku and the Start-menu folder "Dentaku". One registry key for every
# version, so that installing a new version first removes the old one.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Dentaku)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Dentaku)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_DISPLAY_NAME Dentaku)
set(CPACK_PACKAGE_EXECUTABLES Dentaku Dentaku)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
# The installed-programs list shows the program's own icon, and the installer and uninstaller
# show MAINICON, as win32/ makes it for the program.
set(CPACK_NSIS_INSTALLED_ICON_NAME Dentaku.exe)
get_directory_property(CPACK_NSIS_MUI_ICON DIRECTORY ${PROJECT_SOURCE_DIR}/win32
                       DEFINITION DENTAKU_ICON_FILE)
set(CPACK_NSIS_MUI_UNIICON ${CPACK_NSIS_MUI_ICON})
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_EXECUTABLE ${CMAKE_CURRENT_LIST_DIR}/makensis-amd64.sh)

# The installer's licence page.
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The installer's pages and texts, in English and Japanese: CPack takes NSIS.template.in from
# the module path before its own.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)

include(CPack)
