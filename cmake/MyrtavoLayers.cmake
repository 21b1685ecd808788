# Each library exports only its own headers: a folder of the build tree holds a link named after
# the library's source folder, and only that folder is on the include path of the library and of
# those that link it. `#include "core/..."` then builds only where the core is linked.
function(myrtavo_export_headers target visibility folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC COPY_ON_ERROR)
  endif()
  target_include_directories(${target} ${visibility} ${root})
endfunction()

