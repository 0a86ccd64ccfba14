# orbivane_add_library(<name> [DEPS <targets...>] [PUBLIC_DEPS <targets...>]
#                      [POSIX <files...>] [WIN32 <files...>])
# One static library per subsystem folder, made of every .cpp/.h in it, so several
# people can add units to a subsystem without touching its build file. Platform seam
# files are the exception: named <unit>_posix.cpp and <unit>_win.cpp, they are
# left out of the glob and listed by name per platform. DEPS link PRIVATE;
# PUBLIC_DEPS are those the folder's public headers need.
function(orbivane_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PUBLIC_DEPS;POSIX;WIN32" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/(main|[^/]*_posix|[^/]*_win)\\.cpp$")
  if(UNIX)
    list(APPEND sources ${ARG_POSIX})
  elseif(WIN32)
    list(APPEND sources ${ARG_WIN32})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_DEPS})
endfunction()

# orbivane_add_test_suite(<name> LIBS <targets...> [POSIX_ONLY <files...>])
# Every *_test.cpp of the current folder becomes one test executable with a
# QApplication-owning main; on Windows without the POSIX_ONLY files.
function(orbivane_add_test_suite name)
  cmake_parse_arguments(ARG "" "" "LIBS;POSIX_ONLY" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(WIN32)
    foreach(posix_only ${ARG_POSIX_ONLY})
      list(REMOVE_ITEM tests ${CMAKE_CURRENT_SOURCE_DIR}/${posix_only})
    endforeach()
  endif()
  if(tests)
    orbivane_add_test(${name} SOURCES ${tests} LIBS ${ARG_LIBS} QT_MAIN)
  endif()
endfunction()
