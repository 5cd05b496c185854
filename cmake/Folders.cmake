# zelta_folder_library(NAME [DEPS targets...])
# Builds every .cpp of the calling folder into a static library NAME whose
# headers are reached as "<folder>/<Unit>.h" from the source root.
function(zelta_folder_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# zelta_test_suite(NAME [DEPS targets...])
# One GoogleTest executable from every .cpp of the calling tests folder.
function(zelta_test_suite name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${_src})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  # test_guard: in the server pass a test that opens an embedded database file fails.
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_guard platform_data GTest::gtest
                        GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}
    # Two properties: a ";" inside one value would be split apart on the way to CTest.
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "ZELTA_SOURCE_DIR=set:${PROJECT_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
