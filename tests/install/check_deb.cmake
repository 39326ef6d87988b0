# Packs the Debian package with cpack and checks it: one pinet_VERSION_<arch>.deb
# whose Version is VERSION and whose Depends (from dpkg-shlibdeps) name the C
# and C++ runtimes; every path of EXPECTED (relative to /usr, separated by
# "|") in it; nothing outside /usr and nothing of the Python module, which
# the wheel brings.
#
# Usage: cmake -DCPACK=... -DCPACK_CONFIG=... -DOUT_DIR=... -DVERSION=... -DEXPECTED=...
#              -P check_deb.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${OUT_DIR})
execute_process(COMMAND ${CPACK} --config ${CPACK_CONFIG} -G DEB -B ${OUT_DIR}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cpack -G DEB failed (${failed})")
endif()

file(GLOB debs ${OUT_DIR}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1 OR NOT debs MATCHES "/pinet_${VERSION}_[a-z0-9]+\\.deb$")
  message(FATAL_ERROR "expected one pinet_${VERSION}_<arch>.deb; cpack made: ${debs}")
endif()

function(field name out)
  execute_process(COMMAND dpkg-deb -f ${debs} ${name} OUTPUT_VARIABLE value
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dpkg-deb cannot read ${debs}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
field(Version version)
if(NOT version STREQUAL VERSION)
  message(FATAL_ERROR "Version: ${version}, expected ${VERSION}")
endif()
field(Depends depends)
message(STATUS "Depends: ${depends}")
# The names alone: "libc6 (>= 2.35), libstdc++6 (>= 12)" -> libc6;libstdc++6
string(REGEX REPLACE " *\\([^)]*\\)" "" names "${depends}")
string(REPLACE ", " ";" names "${names}")
foreach(runtime IN ITEMS libc6 libstdc++6)
  if(NOT runtime IN_LIST names)
    message(FATAL_ERROR "Depends does not name ${runtime}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --fsys-tarfile ${debs}
                COMMAND tar -t
                OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot list ${debs}")
endif()
string(REPLACE "\n" ";" entries "${listing}")
list(FILTER entries EXCLUDE REGEX "^$|/$")  # the folders
string(REPLACE "|" ";" expected "${EXPECTED}")
foreach(file IN LISTS expected)
  if(NOT "./usr/${file}" IN_LIST entries)
    message(FATAL_ERROR "missing from the package: /usr/${file}")
  endif()
endforeach()
foreach(entry IN LISTS entries)
  # The Python module (python3*/..., _pinet*) comes in the wheel, not here.
  if(NOT entry MATCHES "^\\./usr/" OR entry MATCHES "/python3|_pinet")
    message(FATAL_ERROR "in the package, but not one of its files: ${entry}")
  endif()
endforeach()
