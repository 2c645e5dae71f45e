# `cpack` in the build folder makes dentaku_<version>_<architecture>.deb from the install rules:
# amd64, arm64, ... as the build's compiler targets.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dentaku)
include(${CMAKE_CURRENT_LIST_DIR}/PackageInfo.cmake)
# CPack puts the summary line first and indents these lines by one space; Debian wants them
# wrapped within 80 columns.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
Dentaku is a small desktop calculator: one window with an entry box and six
keys, plus, minus, times, divide, equals and AC.
Every result is worked out at extended precision. Sums, products and quotients
are shown with up to 15 significant digits, differences rounded to five
decimal places.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A native build's package is for this machine's architecture, CPack's default; a cross build's
# is for the architecture that Debian names for the compiler's target (aarch64-linux-gnu: arm64).
if(CMAKE_CROSSCOMPILING)
    execute_process(
        COMMAND dpkg-architecture --host-type ${CMAKE_LIBRARY_ARCHITECTURE} --query DEB_HOST_ARCH
        OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
        OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_QUIET
        COMMAND_ERROR_IS_FATAL ANY)
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps. The font and, in a Wayland session, Qt's Wayland
# platform plugin are loaded by name at run time, so they are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-wayland")

include(${CMAKE_CURRENT_LIST_DIR}/DebianDocs.cmake)
include(CPack)
