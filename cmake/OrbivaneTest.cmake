include(GoogleTest)

# Paths compiled into the tests. Under wine the host's / is drive Z:, and a path
# without a drive would be taken on whichever drive is current.
set(ORBIVANE_TEST_ROOT "")
if(WIN32 AND CMAKE_CROSSCOMPILING)
  set(ORBIVANE_TEST_ROOT "Z:")
endif()

# orbivane_add_test(<name> SOURCES <files...> LIBS <targets...> [QT_MAIN])
# One GoogleTest executable per unit; QT_MAIN links a main() that owns a
# QApplication on the offscreen platform, for anything that touches widgets
# or the event loop. Tests never see the user's own settings or folders.
function(orbivane_add_test name)
  cmake_parse_arguments(ARG "QT_MAIN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} orbivane_testsupport GTest::gtest GTest::gmock)
  if(ARG_QT_MAIN)
    target_link_libraries(${name} PRIVATE orbivane_qt_test_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE
    ORBIVANE_PROGRAM_DIR="${ORBIVANE_TEST_ROOT}${ORBIVANE_PROGRAM_DIR}"
    ORBIVANE_SOURCE_DIR="${ORBIVANE_TEST_ROOT}${CMAKE_SOURCE_DIR}"
    ORBIVANE_CORPUS_DIR="${ORBIVANE_TEST_ROOT}${CMAKE_SOURCE_DIR}/tests/corpus")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    # One variable only: a list here would be split into separate properties.
    # Standard paths are kept away from the user's own by the tests' main().
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${name}
    DISCOVERY_TIMEOUT 30)
endfunction()
