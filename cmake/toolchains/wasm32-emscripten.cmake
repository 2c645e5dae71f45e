# Debian's Emscripten, for the web edition: the engine and its glue in WebAssembly, and the
# engine's tests as programs that Node runs. The engine's failures are C++ exceptions, caught
# inside the module as on the desktop: WebAssembly's own exceptions, which every browser of the
# last years has, since Emscripten's older way through JavaScript makes every call that may
# throw a round trip out of the module (parsing a megabyte took 0.7 s in Chromium that way).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
# A pasted megabyte and its error message need more than the initial memory.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1")

# Emscripten's optimizer of the JavaScript it links runs under Node and needs Debian's acorn,
# which Node finds only through NODE_PATH.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
