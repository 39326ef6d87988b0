# Installs a build into WORK_DIR/prefix, checks that every installed file
# landed there and that EXPECTED (paths relative to the prefix, separated by
# "|") are among them, then configures, builds and runs the consumer program
# against the installed package with the given generator and compiler.
#
# Usage: cmake -DBUILD_DIR=... -DWORK_DIR=... -DCONSUMER_DIR=... -DPACKAGE_DIR=...
#              -DEXPECTED=... -DCONFIG=... -DGENERATOR=... -DMAKE_PROGRAM=...
#              -DCXX_COMPILER=... -DCXX_FLAGS=... -P install_and_consume.cmake

cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed)
  if(failed)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "failed (${failed}): ${command}")
  endif()
endfunction()

set(prefix ${WORK_DIR}/prefix)
set(consumer_build ${WORK_DIR}/build)
file(REMOVE_RECURSE ${WORK_DIR})

set(config_args "")
if(CONFIG)
  set(config_args --config ${CONFIG})
endif()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} ${config_args})

# An install rule with an absolute destination would write outside the prefix.
file(STRINGS ${BUILD_DIR}/install_manifest.txt installed)
foreach(file IN LISTS installed)
  string(FIND "${file}" "${prefix}/" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "installed outside the prefix: ${file}")
  endif()
endforeach()
string(REPLACE "|" ";" expected "${EXPECTED}")
foreach(file IN LISTS expected)
  if(NOT "${prefix}/${file}" IN_LIST installed)
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${consumer_build} -G ${GENERATOR}
    -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DCMAKE_CXX_FLAGS=${CXX_FLAGS}
    -DCMAKE_BUILD_TYPE=${CONFIG}
    -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)

# The package must come from the prefix, not from some other installation.
file(STRINGS ${consumer_build}/CMakeCache.txt found REGEX "^pinet_DIR:")
if(NOT found STREQUAL "pinet_DIR:PATH=${prefix}/${PACKAGE_DIR}")
  message(FATAL_ERROR "pinet found elsewhere: ${found}")
endif()

run(${CMAKE_COMMAND} --build ${consumer_build} ${config_args})

set(program ${consumer_build}/pinet_consumer)
if(NOT EXISTS ${program})
  set(program ${consumer_build}/${CONFIG}/pinet_consumer)  # multi-config generators
endif()
run(${program})
