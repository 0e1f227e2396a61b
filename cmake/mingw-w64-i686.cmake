# Cross-compiles for 32-bit Windows with MinGW-w64.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

# Where there is a choice, take Win32 threads: the POSIX variant links a thread library too.
find_program(CMAKE_CXX_COMPILER NAMES i686-w64-mingw32-g++-win32 i686-w64-mingw32-g++ REQUIRED)

# The build machine's own libraries are of no use to a Windows program.
set(CMAKE_SYSTEM_IGNORE_PREFIX_PATH / /usr /usr/local)

set(CMAKE_CROSSCOMPILING_EMULATOR wine CACHE STRING "The command that runs a Windows program")
