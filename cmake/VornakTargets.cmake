# Helpers that give every Vornak target the same warnings and layout.

set(VORNAK_WARNINGS -Wall -Wextra)
# GCC 12 at -O3 reports impossible overlaps when a literal is prepended to a
# std::string (its bug 105329); the warning says nothing about our code there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND VORNAK_WARNINGS -Wno-restrict)
endif()

# vornak_library(NAME SOURCES... [DEPS ...]): one core library per folder of src/.
function(vornak_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${VORNAK_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# vornak_test(NAME SOURCES... DEPS ...): one GoogleTest program, run by ctest.
function(vornak_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${VORNAK_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} vornak_test_support GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    VORNAK_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
    VORNAK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
endfunction()

# vornak_qt_library(NAME SOURCES... [DEPS ...]): a library of the window
# layer (Qt 6; moc runs on its headers).
function(vornak_qt_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  vornak_library(${name} SOURCES ${ARG_SOURCES} DEPS ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
endfunction()

# vornak_qt_test(NAME SOURCES... DEPS ...): one Qt Test program, run by ctest
# on the offscreen platform.
function(vornak_qt_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_compile_options(${name} PRIVATE ${VORNAK_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} Qt6::Test)
  target_compile_definitions(${name} PRIVATE
    VORNAK_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
    VORNAK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
