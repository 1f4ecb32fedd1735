# Runs lupdate over the sources into a copy of each translation's source and fails when the
# copy differs from the one kept: a text was marked, changed or removed in the sources and the
# translations were not brought up to date (build the translations_update target).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(language IN LISTS LANGUAGES)
  set(kept ${TRANSLATIONS}/zarquel_${language}.ts)
  set(copy ${WORK}/zarquel_${language}.ts)
  file(COPY_FILE ${kept} ${copy})
  execute_process(COMMAND ${LUPDATE} ${OPTIONS} -target-language ${language} ${SOURCES} -ts ${copy}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "lupdate failed on ${kept}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${kept} ${copy} RESULT_VARIABLE differs)
  if(differs)
    execute_process(COMMAND diff -u ${kept} ${copy})
    message(FATAL_ERROR "${kept} is not up to date with the sources: build the translations_update target")
  endif()
endforeach()
