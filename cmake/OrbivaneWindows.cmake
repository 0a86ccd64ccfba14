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

# Qt's Windows style, so the window takes the native look under its skin.
if(EXISTS "${ORBIVANE_WINDOWS_PREFIX}/plugins/styles/qwindowsvistastyle.dll")
  file(COPY "${ORBIVANE_WINDOWS_PREFIX}/plugins/styles/qwindowsvistastyle.dll"
       DESTINATION "${ORBIVANE_PROGRAM_DIR}/styles")
endif()

# Icon and version information for both programs. The icon is drawn from the theme
# icons the asset generator makes (ImageMagick puts its sizes into one .ico); without
# either, the programs carry version information alone.
enable_language(RC)
set(ORBIVANE_COMPANY "Quillmark")
set(ORBIVANE_COPYRIGHT "Copyright (c) 2026 The Orbivane developers. MIT licence.")
set(ORBIVANE_WINDOWS_ICON "${CMAKE_BINARY_DIR}/orbivane.ico")
find_program(ORBIVANE_CONVERT NAMES magick convert)

function(orbivane_windows_resources target name description)
  if(NOT TARGET ${target})
    return()
  endif()
  set(ORBIVANE_RC_NAME ${name})
  set(ORBIVANE_RC_DESCRIPTION ${description})
  set(ORBIVANE_RC_ICON "")
  if(TARGET orbivane_windows_icon)
    set(ORBIVANE_RC_ICON "1 ICON \"${ORBIVANE_WINDOWS_ICON}\"")
    add_dependencies(${target} orbivane_windows_icon)
    set_source_files_properties("${CMAKE_BINARY_DIR}/${name}.rc" TARGET_DIRECTORY ${target}
      PROPERTIES OBJECT_DEPENDS "${ORBIVANE_WINDOWS_ICON}")
  endif()
  configure_file("${CMAKE_SOURCE_DIR}/cmake/windows/versioninfo.rc.in"
                 "${CMAKE_BINARY_DIR}/${name}.rc" @ONLY)
  target_sources(${target} PRIVATE "${CMAKE_BINARY_DIR}/${name}.rc")
endfunction()

# Once every folder has made its targets.
function(orbivane_add_windows_resources)
  set(themeIcons "${ORBIVANE_ICON_THEME_DIR}/hicolor")
  if(ORBIVANE_CONVERT AND TARGET orbivane_program_assets
     AND EXISTS "${CMAKE_SOURCE_DIR}/assets/generator")
    set(sizes "")
    foreach(size 16 24 32 48 64 256)
      list(APPEND sizes "${themeIcons}/${size}x${size}/apps/${ORBIVANE_APP_ID}.png")
    endforeach()
    add_custom_command(OUTPUT "${ORBIVANE_WINDOWS_ICON}"
      COMMAND "${ORBIVANE_CONVERT}" ${sizes} "${ORBIVANE_WINDOWS_ICON}"
      DEPENDS orbivane_program_assets
      COMMENT "Putting the icon's sizes into orbivane.ico"
      VERBATIM)
    add_custom_target(orbivane_windows_icon DEPENDS "${ORBIVANE_WINDOWS_ICON}")
    add_dependencies(orbivane_windows_icon orbivane_program_assets)
  endif()
  orbivane_windows_resources(orbivane orbivane "Orbivane: rotates the pages of many PDF files")
  orbivane_windows_resources(orbivane_rotate orbivane-rotate "Orbivane's console rotation tool")
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL orbivane_add_windows_resources)
