# Helpers that every subsystem folder uses to declare its tests, benchmarks and fuzzers.
include(GoogleTest)
enable_testing()

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# The fuzz build still declares every test and benchmark program (so folders
# may set properties on them) but leaves them out of its build.
if(VELLOMAR_FUZZ)
  set(VELLOMAR_EXCLUDE EXCLUDE_FROM_ALL)
endif()

add_custom_target(fuzzers)

# The sanitizer build (VELLOMAR_SANITIZE) runs every test with the leak
# suppressions of scripts/lsan.supp: leaks inside the system's graphics,
# font and window libraries, none of ours. Programs the tests start inherit it.
#
# intercept_tls_get_addr=0: gcc 12's runtime takes a thread-local block of a
# loaded library (Mesa's) that malloc happened to place 16 bytes past a page
# boundary for an old glibc's block with a header, reads a bogus range from
# the two words before it, and the leak check crashes scanning that range
# ("Tracer caught signal 11" in ScanRangeForPointers) the same way on every
# run with that memory layout. Those blocks come from malloc, so the check
# still reaches everything they point to without the interception.
set(VELLOMAR_TEST_PROPERTIES "")
if(VELLOMAR_SANITIZE)
  set(VELLOMAR_TEST_PROPERTIES
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/scripts/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0")
endif()

# The shared main() of the test programs (sets the headless environment);
# test programs also find testsupport/'s headers (scratch_folder.h) through it.
add_library(vellomar_test_main OBJECT ${PROJECT_SOURCE_DIR}/testsupport/test_main.cpp)
target_link_libraries(vellomar_test_main PUBLIC GTest::gtest)
target_include_directories(vellomar_test_main PUBLIC ${PROJECT_SOURCE_DIR}/testsupport)
target_compile_definitions(vellomar_test_main PRIVATE VELLOMAR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# Test programs that run in the source root (testsupport/start_in_source_root.cpp).
add_library(vellomar_test_in_source_root OBJECT ${PROJECT_SOURCE_DIR}/testsupport/start_in_source_root.cpp)
target_compile_definitions(vellomar_test_in_source_root PRIVATE VELLOMAR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# Tests that drive programs on a real X server link this (testsupport/xvfb_server.h).
add_library(vellomar_xvfb STATIC ${VELLOMAR_EXCLUDE} ${PROJECT_SOURCE_DIR}/testsupport/xvfb_server.cpp)
target_include_directories(vellomar_xvfb PUBLIC ${PROJECT_SOURCE_DIR}/testsupport)

# vellomar_test(NAME SOURCES ... LIBS ... [WORKING_DIRECTORY dir] [REAL_TIME])
# One GoogleTest executable; each test case becomes its own ctest entry.
# Its main() (testsupport/test_main.cpp) makes the run headless.
# REAL_TIME: the cases run programs or sound in real time (real keys held for
# so long, sound recorded as it plays), so ctest runs each of them alone: a
# busy machine slows their frames, not their clocks.
function(vellomar_test name)
  cmake_parse_arguments(T "REAL_TIME" "WORKING_DIRECTORY" "SOURCES;LIBS" ${ARGN})
  if(NOT T_WORKING_DIRECTORY)
    set(T_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  add_executable(${name} ${VELLOMAR_EXCLUDE} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock vellomar_test_main)
  if(T_WORKING_DIRECTORY STREQUAL PROJECT_SOURCE_DIR)
    target_link_libraries(${name} PRIVATE vellomar_test_in_source_root)
  endif()
  if(VELLOMAR_FUZZ)
    return()
  endif()
  set(run_serial FALSE)
  if(T_REAL_TIME)
    set(run_serial TRUE)
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${T_WORKING_DIRECTORY}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300 RUN_SERIAL ${run_serial} ${VELLOMAR_TEST_PROPERTIES})
endfunction()

# vellomar_benchmark(NAME SOURCES ... LIBS ...)
# Google Benchmark program; not part of the test run (scripts/bench.sh runs them).
function(vellomar_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${VELLOMAR_EXCLUDE} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  # Benchmarks that need the shipped data find it wherever they are started.
  target_compile_definitions(${name} PRIVATE VELLOMAR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# vellomar_fuzzer(NAME SOURCES ... LIBS ...)
# SOURCES define LLVMFuzzerTestOneInput. In the fuzz build this becomes a
# libFuzzer program NAME_fuzzer; in the normal build a replay program runs
# every file of fuzz/corpus/NAME through the same entry point as a ctest.
function(vellomar_fuzzer name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  set(corpus ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
  if(VELLOMAR_FUZZ)
    add_executable(${name}_fuzzer ${F_SOURCES})
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name}_fuzzer PRIVATE ${F_LIBS})
    add_dependencies(fuzzers ${name}_fuzzer)
  else()
    add_executable(${name}_replay ${F_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
    target_link_libraries(${name}_replay PRIVATE ${F_LIBS})
    add_test(NAME ${name}_corpus_replay COMMAND ${name}_replay ${corpus})
    set_tests_properties(${name}_corpus_replay PROPERTIES TIMEOUT 120 ${VELLOMAR_TEST_PROPERTIES})
  endif()
endfunction()
