# Helpers shared by every folder's CMakeLists.txt.

# orvande_library(<name> [DEPS <targets>...] [SOURCES <files>...])
# A static library from the folder's *.cpp (or the given SOURCES); headers are included
# from the repository root ("engine/base/record.h").
function(orvande_library name)
  cmake_parse_arguments(A "" "" "DEPS;SOURCES" ${ARGN})
  if(A_SOURCES)
    set(_src ${A_SOURCES})
  else()
    file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
endfunction()

# orvande_test(<name> [PLAIN] [GL] [SERIAL] [ENGLISH_PASS] [ENGLISH_FILTER <gtest filter>]
#              [SOURCES <files>...] [DEPS <targets>...])
# A GoogleTest program; each test case becomes a CTest test. PLAIN tests also run in the
# sanitizer build; GL tests need a display (xvfb-run) and carry the label "gl"; SERIAL
# tests run alone (RUN_SERIAL), for a test that needs the display to itself. ENGLISH_PASS
# registers the program's gallery tests (names holding "Gallery") once more as "en.<name>",
# run with ORVANDE_TEST_LANG=en: the screens in English, grabs under gallery_en/, and any
# text that does not fit its box fails (tests/core/game_kit/english_pass.h). ENGLISH_FILTER
# replaces the "*Gallery*" choice (a gtest filter, e.g. to leave out a known fault).
function(orvande_test name)
  cmake_parse_arguments(A "PLAIN;GL;SERIAL;ENGLISH_PASS" "ENGLISH_FILTER" "SOURCES;DEPS" ${ARGN})
  if(ORVANDE_PLAIN_ONLY AND NOT A_PLAIN)
    return()
  endif()
  if(A_SOURCES)
    set(_src ${A_SOURCES})
  else()
    file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  endif()
  if(NOT _src)
    return()
  endif()
  # tests/test_env.cpp gives every test program its environment (resource root, offscreen Qt,
  # silent audio) before main, whether CTest or a developer starts it.
  add_executable(${name} ${_src} ${PROJECT_SOURCE_DIR}/tests/test_env.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    ORVANDE_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ORVANDE_TEST_BUILD_DIR="${PROJECT_BINARY_DIR}")
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest_main GTest::gmock)
  if(A_GL)
    set(_label gl)
  elseif(A_PLAIN)
    set(_label plain)
  else()
    set(_label qt)
  endif()
  set(_props LABELS ${_label})
  if(A_SERIAL)
    list(APPEND _props RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    PROPERTIES ${_props})
  if(A_ENGLISH_PASS)
    if(NOT A_ENGLISH_FILTER)
      set(A_ENGLISH_FILTER "*Gallery*")
    endif()
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/core/game_kit/english_pass.cpp)
    target_link_libraries(${name} PRIVATE lang)
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 120
      TEST_PREFIX "en."
      TEST_FILTER "${A_ENGLISH_FILTER}"
      PROPERTIES ${_props} ENVIRONMENT "ORVANDE_TEST_LANG=en")
  endif()
endfunction()

# orvande_bench(<name> SOURCES <files>... DEPS <targets>...)
# A Google Benchmark program; never part of the tests.
function(orvande_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark_main)
endfunction()

# orvande_fuzz(<name> SOURCES <files>... DEPS <targets>... CORPUS <dir>)
# The target defines LLVMFuzzerTestOneInput. The normal build makes <name>_replay, which
# runs every file of the corpus once (a CTest test); with ORVANDE_FUZZ and clang it also
# makes the libFuzzer program <name>.
function(orvande_fuzz name)
  cmake_parse_arguments(A "" "CORPUS" "SOURCES;DEPS" ${ARGN})
  add_executable(${name}_replay ${A_SOURCES} ${PROJECT_SOURCE_DIR}/tests/fuzz_replay_main.cpp)
  target_include_directories(${name}_replay PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}_replay PRIVATE ${A_DEPS})
  add_test(NAME ${name}_corpus COMMAND ${name}_replay ${A_CORPUS})
  set_tests_properties(${name}_corpus PROPERTIES LABELS fuzz
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ALSOFT_DRIVERS=null")
  if(ORVANDE_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_executable(${name} ${A_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name} PRIVATE ${A_DEPS})
  endif()
endfunction()
