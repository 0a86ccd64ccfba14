# The Windows build runs from its build folder (under wine on this machine), so the
# DLLs it links against (Qt, the mingw C++ runtime) are copied beside the programs
# and the test programs, and Qt's Windows platform plugin into platforms/.
if(NOT ORBIVANE_WINDOWS_PREFIX OR NOT EXISTS "${ORBIVANE_WINDOWS_PREFIX}/bin")
  message(FATAL_ERROR "No Windows dependencies at '${ORBIVANE_WINDOWS_PREFIX}': run scripts/windows-deps "
                      "and pass its prefix as ORBIVANE_WINDOWS_PREFIX.")
endif()
file(GLOB orbivane_windows_dlls "${ORBIVANE_WINDOWS_PREFIX}/bin/*.dll")
foreach(folder "${ORBIVANE_PROGRAM_DIR}" "${CMAKE_BINARY_DIR}/tests")
  file(COPY ${orbivane_windows_dlls} DESTINATION "${folder}")
endforeach()
# The tests start Qt's offscreen platform, which is a plugin too; the pointer files
# (.CUR, .ico) are read through Qt's image format plugins.
foreach(plugins platforms imageformats)
  if(EXISTS "${ORBIVANE_WINDOWS_PREFIX}/plugins/${plugins}")
    foreach(folder "${ORBIVANE_PROGRAM_DIR}" "${CMAKE_BINARY_DIR}/tests")
      file(COPY "${ORBIVANE_WINDOWS_PREFIX}/plugins/${plugins}" DESTINATION "${folder}")
    endforeach()
  endif()
endforeach()
