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

# zelta_test_suite(NAME [ROOMS sub-folders...] [DEPS targets...])
# One GoogleTest executable from every .cpp of the calling tests folder and of its
# rooms, which mirror the rooms of the source folder.
function(zelta_test_suite name)
  cmake_parse_arguments(ARG "" "" "ROOMS;DEPS" ${ARGN})
  zelta_folder_sources(_src ${ARG_ROOMS})
  add_executable(${name} ${_src})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  # The test files are assertions and fixtures around the libraries they test:
  # unoptimised they compile in under half the time, while the code under test
  # keeps the build's optimisation.
  target_compile_options(${name} PRIVATE -O0)
  # A header of its own: a program is position-independent in another way than
  # the libraries, and some programs take Qt's -fPIC.
  if(ZELTA_PCH)
    target_precompile_headers(${name} PRIVATE ${ZELTA_PCH_HEADERS} <gtest/gtest.h>)
  endif()
  # test_guard: in the server pass a test that opens an embedded database file fails.
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_guard platform_data GTest::gtest
                        GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}
    # Two properties: a ";" inside one value would be split apart on the way to CTest.
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "ZELTA_SOURCE_DIR=set:${PROJECT_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
