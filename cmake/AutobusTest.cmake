# SPDX-License-Identifier: MIT

# The one way to add a test. Every test folder registers its tests with these two functions,
# so that every test has a label (`ctest -L gui` runs one group) and the same environment.
#
#   autobus_gtest(<target> LABEL <label> SOURCES <file>... [LIBRARIES <library>...])
#     A GoogleTest program, each of its tests a ctest test of the same name. Label gui links the
#     window tests' main (tests/support/gui), which starts the application object; every other
#     label links GoogleTest's own main. Add compile definitions to <target> after the call.
#   autobus_command_test(<name> LABEL <label> COMMAND <command>... [TIMEOUT <seconds>])
#     A test that runs a command, a script or a program, and passes when it exits with 0.
#
# Labels: unit (a class or a library on its own), gui (windows on Qt's offscreen platform),
# conformance (our pictures against the GDI reference pictures), x11 (the real program on its
# own X server, see tools/x-session), wayland (the real program on a headless compositor), install (the installed program), fuzz (fuzz targets and
# their saved corpora).
# Target names are snake_case: <what>_test for tests, <what>_fuzzer and <what>_corpus_test for
# fuzz targets.

set(autobusTestLabels unit gui conformance x11 wayland install fuzz)

# The one place where tests are kept off the screen: a test that wants a display starts its
# own X server and asks for the xcb platform itself.
set(autobusTestEnvironment QT_QPA_PLATFORM=offscreen)

function(autobus_check_test_label label)
  if(NOT label IN_LIST autobusTestLabels)
    message(FATAL_ERROR "test label '${label}' is none of: ${autobusTestLabels}")
  endif()
endfunction()

# GoogleTest: the installed one, or in a cross build, which the installed one is not built for,
# the one built from Debian's sources.
macro(autobus_find_gtest)
  if(NOT TARGET GTest::gtest_main)
    if(CMAKE_CROSSCOMPILING)
      add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    else()
      find_package(GTest REQUIRED)
    endif()
  endif()
endmacro()

function(autobus_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "SOURCES;LIBRARIES")
  autobus_check_test_label("${arg_LABEL}")
  autobus_find_gtest()
  include(GoogleTest)
  add_executable(${target} ${arg_SOURCES})
  if(arg_LABEL STREQUAL "gui")
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} gui_testing)
    # Exported symbols give the backtraces of the error report their function names.
    autobus_export_symbols(${target})
    if(AUTOBUS_TOOLKIT STREQUAL "win32")
      # The program's manifest, so that the windows are made as the program makes them.
      target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/gui/win32/GuiTest.rc)
    endif()
  else()
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
  endif()
  # Listing the tests of a Windows program starts Wine, which may take a while when cold.
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120
    PROPERTIES LABELS ${arg_LABEL} ENVIRONMENT "${autobusTestEnvironment}")
endfunction()

function(autobus_command_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL;TIMEOUT" "COMMAND")
  autobus_check_test_label("${arg_LABEL}")
  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  set_tests_properties(${name} PROPERTIES LABELS ${arg_LABEL} ENVIRONMENT "${autobusTestEnvironment}")
  if(arg_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
endfunction()
