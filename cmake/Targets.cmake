# A folder is a target: these helpers turn the sources of the calling folder into a library or a test program.

# vemora_precompile(<name> <headers>): headers that nearly every file reads, compiled once for the whole project.
function(vemora_precompile name)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
  target_link_libraries(${name} PRIVATE fmt::fmt)
  target_precompile_headers(${name} PRIVATE ${ARGN})

  # The result holds this checkout's paths, so ccache must neither keep it nor judge other files by its bytes.
  set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
  string(SHA1 inputs "${ARGN} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${GTest_VERSION}")
  foreach(ending gch pch)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.${ending}.sum
         CONTENT "${inputs}")
  endforeach()
endfunction()

vemora_precompile(vemora_precompiled
  <algorithm> <any> <array> <chrono> <cmath> <deque> <filesystem> <functional> <list> <map> <memory> <numeric>
  <optional> <ranges> <set> <span> <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)

function(vemora_folder folder)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
    add_subdirectory(${folder})
  endif()
endfunction()

# The .cpp files of the calling folder (with RECURSE, of its subfolders too), less any main.cpp.
function(vemora_sources result recurse)
  if(recurse)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  endif()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# vemora_library(<name> [RECURSE] [OWN_FLAGS] [PUBLIC <targets>] [PRIVATE <targets>])
# OWN_FLAGS is for a library whose dependencies bring compiler flags that the precompiled header was not made with.
function(vemora_library name)
  cmake_parse_arguments(ARG "RECURSE;OWN_FLAGS" "" "PUBLIC;PRIVATE" ${ARGN})
  vemora_sources(sources ${ARG_RECURSE})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC fmt::fmt ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  if(NOT ARG_OWN_FLAGS)
    target_precompile_headers(${name} REUSE_FROM vemora_precompiled)
  endif()
endfunction()

# vemora_test(<label> <targets>): the program <folder>_tests, whose tests carry the CTest label, less the cases of
# `cases_left_out` (tests/CMakeLists.txt). A program that links the screens also carries the label "screens": its tests
# are those that a build of a few areas changes (scripts/check-areas).
function(vemora_test label)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  vemora_sources(sources FALSE)
  add_executable(${folder}_tests ${sources})
  target_include_directories(${folder}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  target_precompile_headers(${folder}_tests REUSE_FROM vemora_precompiled_tests)
  set(filter "")
  if(cases_left_out)
    list(JOIN cases_left_out ":" patterns)
    set(filter TEST_FILTER "-${patterns}")
  endif()
  if(ARGN MATCHES "vemora_(client|table)_test")
    # For the folder's tests: gtest_discover_tests cannot give a test two labels.
    set_property(DIRECTORY APPEND PROPERTY LABELS screens)
    set_property(GLOBAL APPEND PROPERTY vemora_screen_tests ${folder}_tests)
  endif()
  gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60 ${filter} PROPERTIES LABELS ${label})
endfunction()
