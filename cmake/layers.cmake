# Each library shows the layers above it its own folder and nothing more.
# Headers are included by their path from the top of the tree ("game/form.h"),
# and such a path is found only through a library the includer links: the
# library's include folder in the build tree holds one link, to its own
# source folder. An include against the layer order therefore fails to
# compile, and every dependency between the layers is written down here in
# CMake rather than kept by convention.
function(zorvik_export_headers target)
  get_target_property(type ${target} TYPE)
  set(scope PUBLIC)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  endif()
  set(root ${CMAKE_BINARY_DIR}/exported_headers/${target})
  foreach(path IN LISTS ARGN)
    cmake_path(GET path PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()
