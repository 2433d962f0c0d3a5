# Plays one script in the window build twice with the same seed and data: each run writes its
# pictures, and both runs' pictures must be byte for byte the same. The runs' environments differ
# in size, which moves the process's memory: nothing drawn may depend on where things lie.
set(padding_1 "")
set(padding_2 "0123456789012345678901234567890123456789")
foreach(run 1 2)
  set(work ${WORK}/run${run})
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work}/data)
  file(COPY ${DATA}/ DESTINATION ${work}/data)
  file(WRITE ${work}/play.script
    "wait 4.05\nscreenshot ${work}/room.png\ntap ShopMenu\nframes 30\nscreenshot ${work}/shop.png\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env PICTURE_RUN_PADDING=${padding_${run}}
      ${GAME} --seed 3 --data-dir ${work}/data --assets ${ASSETS} --script ${work}/play.script
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT EXISTS ${work}/shop.png)
    message(FATAL_ERROR "run ${run}: exit ${status}\n${out}\n${err}")
  endif()
endforeach()
foreach(picture room shop)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/run1/${picture}.png ${WORK}/run2/${picture}.png
    RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "two runs of one script drew different pictures (${picture}.png)")
  endif()
endforeach()
