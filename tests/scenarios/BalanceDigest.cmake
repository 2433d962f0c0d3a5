# Plays a short balance run from a fixed seed on a first start, and checks that what it prints,
# the save it leaves and its plot have the digests pinned in balance.sha256: every build of the
# game (the desktop's, the browser's, the ARM64 one) must play the very same game, bit for bit.
#
# A change to the game that changes the run changes the pinned digests, on purpose only and with
# the reason in its commit: with -DUPDATE=ON this script writes the new ones.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
# Twelve minutes of play: sales, events, a contract, each of the three mini-games.
file(WRITE ${WORK}/run.script "balance 0.2 1\n")
execute_process(
  COMMAND ${GAME} --headless --seed 7 --lang en_US --platform android --data-dir ${WORK}/data
    --assets ${ASSETS} --script ${WORK}/run.script
  OUTPUT_FILE ${WORK}/printed.txt
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the balance run ended with status ${status}\n${errors}")
endif()

set(actual "")
foreach(file printed.txt data/currentBase.json data/balance.html)
  if(NOT EXISTS ${WORK}/${file})
    message(FATAL_ERROR "the balance run left no ${file}\n${errors}")
  endif()
  file(SHA256 ${WORK}/${file} digest)
  get_filename_component(name ${file} NAME)
  string(APPEND actual "${digest}  ${name}\n")
endforeach()

if(UPDATE)
  file(WRITE ${PINNED} "${actual}")
  message(STATUS "wrote ${PINNED}")
  return()
endif()
file(READ ${PINNED} pinned)
if(NOT actual STREQUAL pinned)
  file(WRITE ${WORK}/actual.sha256 "${actual}")
  message(FATAL_ERROR "the balance run differs from the pinned one (its files are in ${WORK}):\n"
    "pinned (${PINNED}):\n${pinned}this build:\n${actual}")
endif()
