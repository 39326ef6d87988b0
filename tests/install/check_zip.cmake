# Packs the install tree with cpack and checks the zip: named TOP.zip, holding
# under TOP/ every path of EXPECTED (separated by "|") and no file of the
# library (archives, headers, CMake package).
#
# Usage: cmake -DCPACK=... -DCPACK_CONFIG=... -DCONFIG=... -DOUT_DIR=... -DTOP=...
#              -DEXPECTED=... -P check_zip.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${OUT_DIR})
set(config_args "")
if(CONFIG)
  set(config_args -C ${CONFIG})
endif()
execute_process(COMMAND ${CPACK} --config ${CPACK_CONFIG} -B ${OUT_DIR} ${config_args}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cpack failed (${failed})")
endif()

set(zip ${OUT_DIR}/${TOP}.zip)
if(NOT EXISTS ${zip})
  file(GLOB made ${OUT_DIR}/*.zip)
  message(FATAL_ERROR "no ${TOP}.zip; cpack made: ${made}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${zip}
                OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot list ${zip}")
endif()
string(REPLACE "\n" ";" entries "${listing}")
message(STATUS "${zip}:\n${listing}")

string(REPLACE "|" ";" expected "${EXPECTED}")
foreach(file IN LISTS expected)
  if(NOT "${TOP}/${file}" IN_LIST entries)
    message(FATAL_ERROR "missing from the zip: ${TOP}/${file}")
  endif()
endforeach()
foreach(entry IN LISTS entries)
  if(entry MATCHES "\\.(a|lib|h|cmake)$")
    message(FATAL_ERROR "a file of the library in the zip: ${entry}")
  endif()
endforeach()
