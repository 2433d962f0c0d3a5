# One short fuzzing run of a test, from the seeds alone: a corpus kept from earlier runs would
# make each run's start (every input of it is run first) longer than the run itself.
# cmake -DFUZZER=... -DWORK=... -DSECONDS=... -DDICT=... -DSEEDS=a|b -P RunFuzz.cmake
file(REMOVE_RECURSE ${WORK}/corpus)
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)
string(REPLACE "|" ";" seeds "${SEEDS}")
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=30 -dict=${DICT}
    -artifact_prefix=${WORK}/artifacts/ -print_final_stats=1 ${WORK}/corpus ${seeds}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} found a fault: the input is in ${WORK}/artifacts")
endif()
