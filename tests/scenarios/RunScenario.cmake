# Runs one scenario script twice with the same seed, each time on a fresh data folder, and
# checks that both transcripts equal the expected one (so the game is deterministic too). The
# game echoes each command as "> COMMAND" before its output.
#
# With MISTMARKET_UPDATE_TRANSCRIPTS=1 in the environment, a first run whose transcript differs
# writes it over the expected one, and the second run checks it: read the diff before you keep it.
#
# Header lines of a script:
#   # args: FLAGS        extra flags for the game (default: none beyond the fixed ones)
#   # exit: N            the expected exit status (default 0)
#   # data: FOLDER       copy tests/scenarios/data/FOLDER into the data folder first
file(STRINGS ${SCRIPT} header REGEX "^# (args|exit|data):")
set(extra_args "")
set(expected_exit 0)
set(data_seed "")
foreach(line IN LISTS header)
  if(line MATCHES "^# args: *(.*)$")
    separate_arguments(extra_args UNIX_COMMAND "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# exit: *([0-9]+)")
    set(expected_exit ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# data: *([A-Za-z0-9_-]+)")
    set(data_seed ${CMAKE_MATCH_1})
  endif()
endforeach()

file(READ ${EXPECTED} expected)
foreach(run 1 2)
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK})
  if(data_seed)
    file(COPY ${DATA}/${data_seed}/ DESTINATION ${WORK})
  endif()
  execute_process(
    COMMAND ${GAME} --headless --echo --seed 1 --data-dir ${WORK} --assets ${ASSETS} ${extra_args} --script ${SCRIPT}
    OUTPUT_VARIABLE actual
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
  if(run EQUAL 1 AND "$ENV{MISTMARKET_UPDATE_TRANSCRIPTS}" AND NOT "${actual}" STREQUAL "${expected}")
    file(WRITE ${EXPECTED} "${actual}")
    set(expected "${actual}")
    message(STATUS "rewrote ${EXPECTED}")
  endif()
  if(NOT "${actual}" STREQUAL "${expected}")
    file(WRITE ${WORK}.actual "${actual}")
    execute_process(COMMAND diff -u ${EXPECTED} ${WORK}.actual OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "run ${run}: the transcript differs from ${EXPECTED}:\n${difference}\n${errors}")
  endif()
  if(NOT "${status}" STREQUAL "${expected_exit}")
    message(FATAL_ERROR "run ${run}: exit status ${status}, expected ${expected_exit}\n${errors}")
  endif()
endforeach()
