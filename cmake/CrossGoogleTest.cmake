# Debian installs GoogleTest built for this machine only. A cross build uses one built for its
# target when it is given (GTest_DIR), and otherwise compiles it from Debian's source package
# (googletest) as part of the build; find_package(GTest) then finds that one.
include(FetchContent)
set(BUILD_GMOCK OFF CACHE BOOL "GoogleTest without GoogleMock")
set(INSTALL_GTEST OFF CACHE BOOL "GoogleTest is not installed with the program")
FetchContent_Declare(GTest
    SOURCE_DIR /usr/src/googletest
    FIND_PACKAGE_ARGS NAMES GTest)
FetchContent_MakeAvailable(GTest)
