# Installs the npm packages of the calling folder's package.json, at the
# versions of its package-lock.json, into `dir` at build time; sets
# `stamp_var` to the file that marks them installed, for DEPENDS.
function(pinet_npm_packages dir comment stamp_var)
  find_program(NPM npm REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  set(stamp ${dir}/node_modules/.package-lock.json)
  set(sources ${CMAKE_CURRENT_SOURCE_DIR}/package.json ${CMAKE_CURRENT_SOURCE_DIR}/package-lock.json)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${sources} ${dir}
    COMMAND ${NPM} ci --no-audit --no-fund --ignore-scripts --prefix ${dir}
    DEPENDS ${sources}
    COMMENT "${comment}"
    VERBATIM)
  set(${stamp_var} ${stamp} PARENT_SCOPE)
endfunction()
