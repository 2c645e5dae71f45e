# Debian's Emscripten, for the web edition: the engine and its glue in WebAssembly, and the
# engine's tests as programs that Node runs. The engine's failures are C++ exceptions, caught
# inside the module as on the desktop, so exceptions are on everywhere.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
# A pasted megabyte and its error message need more than the initial memory.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sALLOW_MEMORY_GROWTH=1")
