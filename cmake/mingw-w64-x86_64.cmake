# Cross-building for 64-bit Windows with Debian's mingw-w64.
#
# The -posix compilers, not the default -win32 ones: only they have std::thread and
# std::mutex. Libraries are looked up in the mingw sysroot and in the prefix that
# scripts/windows-deps builds (Qt, libqpdf, GoogleTest), passed as
# ORBIVANE_WINDOWS_PREFIX (cache variable or environment variable). Programs run on
# this machine (ctest, custom commands) go through wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ORBIVANE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORBIVANE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORBIVANE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ORBIVANE_MINGW_TRIPLE}-windres)

if(NOT ORBIVANE_WINDOWS_PREFIX AND NOT "$ENV{ORBIVANE_WINDOWS_PREFIX}" STREQUAL "")
  set(ORBIVANE_WINDOWS_PREFIX "$ENV{ORBIVANE_WINDOWS_PREFIX}")
endif()
# In a checkout, the script that builds the prefix knows where it is.
if(NOT ORBIVANE_WINDOWS_PREFIX AND EXISTS "${CMAKE_CURRENT_LIST_DIR}/../scripts/windows-deps")
  execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/../scripts/windows-deps" --prefix
                  OUTPUT_VARIABLE ORBIVANE_WINDOWS_PREFIX OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
set(ORBIVANE_WINDOWS_PREFIX "${ORBIVANE_WINDOWS_PREFIX}" CACHE PATH
    "Prefix with Qt, libqpdf and GoogleTest for mingw-w64 (scripts/windows-deps)")
# try_compile projects inherit the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ORBIVANE_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${ORBIVANE_MINGW_TRIPLE})
if(ORBIVANE_WINDOWS_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH "${ORBIVANE_WINDOWS_PREFIX}")
  list(APPEND CMAKE_PREFIX_PATH "${ORBIVANE_WINDOWS_PREFIX}")
  # libqpdf's exported target names its static dependencies bare (jpeg, z).
  foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "-L${ORBIVANE_WINDOWS_PREFIX}/lib")
  endforeach()
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's code generators (moc, rcc, uic) are the host's: Debian's, of the same version.
if(NOT DEFINED QT_HOST_PATH)
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()

find_program(ORBIVANE_WINE NAMES wine wine64)
if(ORBIVANE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${ORBIVANE_WINE}")
endif()
