# cmake --install of the browser build into a fresh prefix puts the finished
# page there, share/pinet/web/index.html, the same bytes as the built one,
# and nothing else.
#   cmake -DBUILD=<build tree> -DPREFIX=<empty folder to be> -DPAGE=<built page> -P install_test.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install failed: ${failed}")
endif()
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
if(NOT installed STREQUAL "share/pinet/web/index.html")
  message(FATAL_ERROR "installed: ${installed}; expected share/pinet/web/index.html alone")
endif()
file(SHA256 ${PAGE} built)
file(SHA256 ${PREFIX}/share/pinet/web/index.html copied)
if(NOT built STREQUAL copied)
  message(FATAL_ERROR "the installed page differs from the built one")
endif()
