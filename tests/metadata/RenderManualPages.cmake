# Renders each manual page (*.6 in FOLDER) with groff's man macros and every warning on: a
# page must render with no message at all. The pages are UTF-8 and are read as such (-k), as
# man reads them; read byte by byte, a letter such as "Ú" would be taken for invalid input.
# Arguments: GROFF, FOLDER.
if(NOT GROFF)
  message("SKIPPED: groff is not installed")
  return()
endif()
file(GLOB pages "${FOLDER}/*.6")
if(NOT pages)
  message(FATAL_ERROR "no manual pages in ${FOLDER}")
endif()
foreach(page IN LISTS pages)
  execute_process(COMMAND "${GROFF}" -k -man -ww -z "${page}" RESULT_VARIABLE result ERROR_VARIABLE messages)
  if(NOT result EQUAL 0 OR NOT messages STREQUAL "")
    message(FATAL_ERROR "${page} does not render cleanly:\n${messages}")
  endif()
endforeach()
