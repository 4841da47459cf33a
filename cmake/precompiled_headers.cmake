# The toolkit's, the standard library's and the test framework's headers are
# most of what the compiler reads in a Qt room or a test program, and they are
# the same in each. They are compiled once a build into a precompiled header
# that every such target reads instead: each Qt room shares one, each test
# program on the toolkit another, each test program without it a third. A
# room or test added later gets its share from the walk at the end of the top
# CMakeLists.txt, without naming it.
#
# A precompiled header is read only where it was compiled with the same
# options, so each is compiled by a target of its own that has nothing but
# what its readers all have: the toolkit's modules they link, position
# independent code with them, our warnings and, for the tests, the options of
# the tests' folder and the test framework's. A reader whose options differ
# would be told so at once: g++ warns of a header it cannot use (an error on
# CI), clang refuses it; such a target sets DISABLE_PRECOMPILE_HEADERS. Only
# headers from outside the tree are in them, so a room still fails to compile
# when it includes a room it does not link.

set(ZORVIK_PRECOMPILED_STANDARD_HEADERS
  <algorithm> <array> <cmath> <cstdint> <filesystem> <fstream> <functional> <iostream>
  <map> <memory> <optional> <sstream> <stdexcept> <string> <string_view> <vector>)
set(ZORVIK_PRECOMPILED_QT_HEADERS
  <QApplication> <QColor> <QImage> <QPainter> <QString> <QTimer> <QWidget>)
set(ZORVIK_PRECOMPILED_TEST_HEADERS <gtest/gtest.h>)

# Whether target links the given library, itself or through our own libraries.
function(zorvik_links target library result)
  set(found FALSE)
  set(seen)
  set(pending ${target})
  while(pending AND NOT found)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(imported ${current} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(type ${current} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
      # A static library's private links come back as $<LINK_ONLY:name>.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link MATCHES "^${library}$")
        set(found TRUE)
      endif()
      list(APPEND pending ${link})
    endforeach()
  endwhile()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

function(zorvik_all_targets directory result)
  get_directory_property(targets DIRECTORY ${directory} BUILDSYSTEM_TARGETS)
  get_directory_property(subdirectories DIRECTORY ${directory} SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    zorvik_all_targets(${subdirectory} below)
    list(APPEND targets ${below})
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()

# The target that compiles one shared header: an object library of one empty
# file, with the options of its readers.
function(zorvik_add_precompiled_header name)
  cmake_parse_arguments(PARSE_ARGV 1 header "" "" "LINKS;OPTIONS;HEADERS")
  set(source ${CMAKE_BINARY_DIR}/precompiled_headers/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "")
  add_library(${name} OBJECT ${source})
  target_link_libraries(${name} PRIVATE ${header_LINKS} zorvik_warnings)
  target_compile_options(${name} PRIVATE ${header_OPTIONS})
  target_precompile_headers(${name} PRIVATE ${header_HEADERS})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()

# Gives every C++ target of the rooms and the tests the header its options fit.
function(zorvik_share_precompiled_headers)
  set(readers_of_rooms)
  set(readers_of_qt_tests)
  set(readers_of_tests)
  zorvik_all_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(folder ${target} SOURCE_DIR)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    zorvik_links(${target} "Qt6::Widgets" widgets)
    zorvik_links(${target} "Qt6::.*" qt)
    if(folder MATCHES "^tests(/|$)")
      zorvik_links(${target} "GTest::gtest" gtest)
      if(gtest AND widgets)
        list(APPEND readers_of_qt_tests ${target})
      elseif(gtest AND NOT qt)
        list(APPEND readers_of_tests ${target})
      endif()
    elseif(widgets AND NOT folder MATCHES "^(bench|fuzz)(/|$)")
      list(APPEND readers_of_rooms ${target})
    endif()
  endforeach()

  foreach(group IN ITEMS rooms qt_tests tests)
    if(NOT readers_of_${group})
      continue()
    endif()
    if(NOT group STREQUAL "rooms")
      # The test framework's targets are seen only in the folder that found it.
      find_package(GTest REQUIRED)
      get_directory_property(test_options DIRECTORY ${PROJECT_SOURCE_DIR}/tests COMPILE_OPTIONS)
    endif()
    set(owner zorvik_precompiled_${group})
    if(group STREQUAL "rooms")
      zorvik_add_precompiled_header(${owner} LINKS Qt6::Widgets
        HEADERS ${ZORVIK_PRECOMPILED_STANDARD_HEADERS} ${ZORVIK_PRECOMPILED_QT_HEADERS})
    elseif(group STREQUAL "qt_tests")
      zorvik_add_precompiled_header(${owner} LINKS Qt6::Widgets GTest::gtest OPTIONS ${test_options}
        HEADERS ${ZORVIK_PRECOMPILED_STANDARD_HEADERS} ${ZORVIK_PRECOMPILED_QT_HEADERS}
                ${ZORVIK_PRECOMPILED_TEST_HEADERS})
    else()
      zorvik_add_precompiled_header(${owner} LINKS GTest::gtest OPTIONS ${test_options}
        HEADERS ${ZORVIK_PRECOMPILED_STANDARD_HEADERS} ${ZORVIK_PRECOMPILED_TEST_HEADERS})
    endif()
    foreach(reader IN LISTS readers_of_${group})
      target_precompile_headers(${reader} REUSE_FROM ${owner})
      if(NOT group STREQUAL "rooms")
        # A test program's file of moc output is empty (its windows come from the
        # rooms): reading the header would be all its work.
        get_target_property(binary_dir ${reader} BINARY_DIR)
        set_source_files_properties(${binary_dir}/${reader}_autogen/mocs_compilation.cpp
          TARGET_DIRECTORY ${reader} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
  endforeach()
endfunction()
