# The standard headers nearly every file includes (precompiled when ZELTA_PCH is on).
set(ZELTA_PCH_HEADERS
  <algorithm> <array> <atomic> <charconv> <chrono> <cmath> <cstdint> <cstdio> <cstdlib>
  <cstring> <filesystem> <fstream> <functional> <iostream> <map> <memory> <mutex> <optional>
  <regex> <set> <sstream> <stdexcept> <string> <string_view> <thread> <unordered_map>
  <utility> <vector>)
# Every folder library is position-independent and built with the same flags, so
# they all reuse the one header of zelta_pch.
if(ZELTA_PCH)
  add_library(zelta_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
  target_precompile_headers(zelta_pch PRIVATE ${ZELTA_PCH_HEADERS})
endif()

# Every .cpp of the calling folder and of the rooms it names (sub-folders that
# sort its units by role, such as billing/run), into the variable out.
function(zelta_folder_sources out)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(room IN LISTS ARGN)
    file(GLOB _room CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${room}/*.cpp)
    list(APPEND _src ${_room})
  endforeach()
  set(${out} ${_src} PARENT_SCOPE)
endfunction()

# zelta_folder_library(NAME [ROOMS sub-folders...] [DEPS targets...])
# Builds every .cpp of the calling folder and of its rooms into a static library
# NAME whose headers are reached as "<folder>/<room>/<Unit>.h" from the source root.
# A folder's rooms call each other's units freely, so they are one library.
function(zelta_folder_library name)
  cmake_parse_arguments(ARG "" "" "ROOMS;DEPS" ${ARGN})
  zelta_folder_sources(_src ${ARG_ROOMS})
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ZELTA_PCH)
    target_precompile_headers(${name} REUSE_FROM zelta_pch)
  endif()
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# zelta_test_suite(NAME [ROOMS sub-folders...] [DEPS targets...] [SLOW])
# One GoogleTest executable from every .cpp of the calling tests folder and of its
# rooms, which mirror the rooms of the source folder. SLOW: tests of several seconds each
# (whole roads), run in smaller groups that CTest starts before the others, so that none
# of them is left to run alone at the end.
function(zelta_test_suite name)
  cmake_parse_arguments(ARG "SLOW" "" "ROOMS;DEPS" ${ARGN})
  zelta_folder_sources(_src ${ARG_ROOMS})
  add_executable(${name} ${_src})
  set_property(GLOBAL APPEND PROPERTY ZELTA_TEST_PROGRAMS ${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  # The test files are assertions and fixtures around the libraries they test:
  # unoptimised they compile in under half the time, while the code under test
  # keeps the build's optimisation.
  target_compile_options(${name} PRIVATE -O0)
  # The sanitized build instruments the code under test, not the test bodies: their
  # assertions and fixtures were half of what the instrumented build cost, while every library
  # they call keeps its checks and the programs link the sanitizers' run-time. Uninstrumented,
  # they also keep the warning the instrumented code turns off.
  if(ZELTA_SANITIZE)
    target_compile_options(${name} PRIVATE -fno-sanitize=all)
    target_compile_definitions(${name} PRIVATE ZELTA_SANITIZED_BUILD=1)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${name} PRIVATE -Wmaybe-uninitialized)
    endif()
  endif()
  # ZELTA_UNITY_TESTS=N compiles a program's test files N to a unit: each unit parses the
  # headers and emits the GoogleTest and library templates once for all of them, which halves
  # what the test files cost. A file whose own names clash with another's (two helpers of one
  # name in unnamed namespaces) is named in ZELTA_UNITY_APART (tests/CMakeLists.txt) and
  # compiled alone. GCC's warning about unnamed-namespace types in a file that is not the one
  # being compiled is about headers, not about these units.
  if(ZELTA_UNITY_TESTS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON
                                             UNITY_BUILD_BATCH_SIZE ${ZELTA_UNITY_TESTS})
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    foreach(f IN LISTS _src)
      file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${f})
      if(_rel IN_LIST ZELTA_UNITY_APART)
        set_source_files_properties(${f} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endif()
  # A header of its own: a program is position-independent in another way than
  # the libraries, and some programs take Qt's -fPIC.
  if(ZELTA_PCH)
    target_precompile_headers(${name} PRIVATE ${ZELTA_PCH_HEADERS} <gtest/gtest.h>)
  endif()
  # test_guard: in the server pass a test that opens an embedded database file fails.
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_guard platform_data GTest::gtest
                        GTest::gmock GTest::gtest_main)
  # The program's tests, in groups of ZELTA_TESTS_PER_PROCESS run by one process each
  # (cmake/TestShards.cmake), listed again every time the program is linked.
  set(_shards ${CMAKE_CURRENT_BINARY_DIR}/${name}_shards.cmake)
  set(_per ${ZELTA_TESTS_PER_PROCESS})
  set(_cost 1)
  if(ARG_SLOW)
    math(EXPR _per "(${_per} + 1) / 2")
    set(_cost 100)
  endif()
  set(_include ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  add_custom_command(
    TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${name}> -D OUT=${_shards} -D NAME=${name}
            -D PER_SHARD=${_per} -D COST=${_cost} -D WORKDIR=${CMAKE_CURRENT_BINARY_DIR}
            -D SOURCE_DIR=${PROJECT_SOURCE_DIR} -D TIMEOUT=${ZELTA_TEST_GROUP_TIMEOUT}
            -P ${PROJECT_SOURCE_DIR}/cmake/TestShards.cmake
    BYPRODUCTS ${_shards}
    VERBATIM)
  file(WRITE ${_include}
       "if(EXISTS [==[${_shards}]==])\n"
       "  include([==[${_shards}]==])\n"
       "else()\n"
       "  add_test([=[${name}_NOT_BUILT]=] [=[${name}_NOT_BUILT]=])\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_include})
endfunction()

# Every target built from our sources under dir and its sub-folders, into out.
function(zelta_targets_under out dir)
  get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS _subdirs)
    zelta_targets_under(_more ${sub})
    list(APPEND _targets ${_more})
  endforeach()
  set(${out} ${_targets} PARENT_SCOPE)
endfunction()

# zelta_all_but_test_programs(NAME): a target NAME that builds everything the default
# build does except the GoogleTest programs: the libraries, modules, host, benchmarks,
# fakes and test helpers. The test command builds it in the plain configuration, whose
# optimised code gets warnings the sanitized one leaves out, and runs the tests on the
# sanitized build alone.
function(zelta_all_but_test_programs name)
  zelta_targets_under(_all ${PROJECT_SOURCE_DIR})
  get_property(_tests GLOBAL PROPERTY ZELTA_TEST_PROGRAMS)
  set(_wanted)
  foreach(t IN LISTS _all)
    get_target_property(_type ${t} TYPE)
    get_target_property(_excluded ${t} EXCLUDE_FROM_ALL)
    if(NOT t IN_LIST _tests AND NOT _excluded AND _type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      list(APPEND _wanted ${t})
    endif()
  endforeach()
  add_custom_target(${name})
  add_dependencies(${name} ${_wanted})
endfunction()

# zelta_unity_libraries(): with ZELTA_UNITY_LIBRARIES=N every static library of our sources
# compiles its files N to a unit, as the test programs do theirs (ZELTA_UNITY_TESTS): a unit
# parses the project's and the standard headers once and emits their templates once, which was
# most of what each file cost. Every file is still compiled, with the same flags and checks. A
# file that cannot share a unit (its names clash with another's, it leaves a macro defined, a
# call of its could quietly take another file's overload) is named in
# ZELTA_UNITY_APART_LIBRARIES (cmake/UnityApart.cmake) and compiled alone; a library named in
# ZELTA_UNITY_APART_TARGETS there keeps every file alone.
function(zelta_unity_libraries)
  if(NOT ZELTA_UNITY_LIBRARIES)
    return()
  endif()
  zelta_targets_under(_all ${PROJECT_SOURCE_DIR})
  get_property(_tests GLOBAL PROPERTY ZELTA_TEST_PROGRAMS)
  foreach(t IN LISTS _all)
    get_target_property(_type ${t} TYPE)
    if(NOT _type STREQUAL "STATIC_LIBRARY" OR t IN_LIST _tests OR t IN_LIST ZELTA_UNITY_APART_TARGETS)
      continue()
    endif()
    set_target_properties(${t} PROPERTIES UNITY_BUILD ON
                                          UNITY_BUILD_BATCH_SIZE ${ZELTA_UNITY_LIBRARIES})
    get_target_property(_dir ${t} SOURCE_DIR)
    get_target_property(_src ${t} SOURCES)
    foreach(f IN LISTS _src)
      if(NOT IS_ABSOLUTE ${f})
        set(f ${_dir}/${f})
      endif()
      file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${f})
      if(_rel IN_LIST ZELTA_UNITY_APART_LIBRARIES)
        set_source_files_properties(${f} TARGET_DIRECTORY ${t}
                                    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endforeach()
endfunction()
