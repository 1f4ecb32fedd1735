# Runs the generators into a scratch folder and compares every file they write with the one
# kept under resources/: the committed pictures, sounds and tune must be what the tools make.
# Pictures are compared by their pixels, to within a level of rounding; everything else byte
# for byte. Arguments: ART, SOUND, TUNE (the generator programs), PICTURES_ALIKE (the picture
# comparer), RESOURCES (resources/), OUT (scratch).
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}/sounds" "${OUT}/music")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed: ${result}")
  endif()
endfunction()
run("${ART}" "${OUT}")
run("${SOUND}" "${OUT}/sounds")
run("${TUNE}" "${OUT}/music/corlbmin.mid")

file(GLOB_RECURSE made RELATIVE "${OUT}" "${OUT}/*")
list(LENGTH made count)
if(count EQUAL 0)
  message(FATAL_ERROR "the generators wrote nothing")
endif()
set(mismatches 0)
foreach(name IN LISTS made)
  if(name MATCHES "\\.png$")
    execute_process(COMMAND "${PICTURES_ALIKE}" "${OUT}/${name}" "${RESOURCES}/${name}" RESULT_VARIABLE differs)
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}/${name}" "${RESOURCES}/${name}"
                    RESULT_VARIABLE differs)
  endif()
  if(NOT differs EQUAL 0)
    message(SEND_ERROR "${name} differs from the committed resources/${name}")
    math(EXPR mismatches "${mismatches} + 1")
  endif()
endforeach()
if(mismatches EQUAL 0)
  message(STATUS "${count} generated files match resources/")
endif()
