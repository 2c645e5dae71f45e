# Debian's cross compiler for 64-bit Arm Linux, building against the arm64 libraries that Debian's
# multiarch packages install in /usr/lib/aarch64-linux-gnu (libc6:arm64, qt6-base-dev:arm64, ...),
# which the compiler and CMake search through the library architecture. Programs run under
# qemu-user, which finds the arm64 loader at its usual path.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Qt's build tools (moc, uic, rcc) and their CMake packages are this machine's own.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)

# Test discovery, ctest and build steps that run a built program start it through the emulator.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
