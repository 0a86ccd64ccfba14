# orbivane_add_library(<name> [DEPS <targets...>])
# One static library per subsystem folder, made of every .cpp/.h in it, so several
# people can add units to a subsystem without touching its build file.
function(orbivane_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  # Platform seams: posix*.cpp here; a Windows twin would sit beside each one.
  if(NOT UNIX)
    list(FILTER sources EXCLUDE REGEX "/posix[^/]*\\.cpp$")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# orbivane_add_test_suite(<name> LIBS <targets...>)
# Every *_test.cpp of the current folder becomes one test executable with a
# QApplication-owning main.
function(orbivane_add_test_suite name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(tests)
    orbivane_add_test(${name} SOURCES ${tests} LIBS ${ARG_LIBS} QT_MAIN)
  endif()
endfunction()
