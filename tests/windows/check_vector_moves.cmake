# Fails when PROGRAM moves a 256- or 512-bit register with an aligned move:
# GCC for Windows cannot align the stack for them, so every such move must
# have been encoded as an unaligned one.
# Usage: cmake -DOBJDUMP=... -DPROGRAM=... -P check_vector_moves.cmake
execute_process(COMMAND ${OBJDUMP} -d ${PROGRAM} OUTPUT_VARIABLE code RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} -d ${PROGRAM} failed")
endif()
string(REGEX MATCHALL "vmov(aps|apd|dqa|dqa32|dqa64) [^\n]*%[yz]mm[^\n]*" aligned "${code}")
if(aligned)
  list(LENGTH aligned count)
  list(GET aligned 0 first)
  message(FATAL_ERROR "${PROGRAM} has ${count} aligned wide vector moves, first: ${first}")
endif()
string(REGEX MATCHALL "%[yz]mm" wide "${code}")
list(LENGTH wide count)
message(STATUS "${count} uses of wide registers, none by an aligned move")
