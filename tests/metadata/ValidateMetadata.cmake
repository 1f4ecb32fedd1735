# Installs the component "desktop" of the build into a scratch prefix and has appstreamcli
# validate the tree: the metadata, the desktop entry it launches and the icons. Then writes the
# metadata once more with the screenshots listed, as a packager who knows the web address of
# docs/ gets it, and validates that too. Arguments: APPSTREAMCLI, BUILD, OUT, METAINFO_SCRIPT,
# TEMPLATE, ID.
if(NOT APPSTREAMCLI)
  message("SKIPPED: appstreamcli is not installed (Debian package appstream)")
  return()
endif()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN}\n${output}")
  endif()
endfunction()

file(REMOVE_RECURSE "${OUT}")
set(tree "${OUT}/prefix")
run(${CMAKE_COMMAND} --install "${BUILD}" --prefix "${tree}" --component desktop)

# What desktops look for, where they look for it.
set(expected
  share/metainfo/${ID}.metainfo.xml
  share/applications/zarquel.desktop
  share/icons/hicolor/scalable/apps/zarquel.svg
  share/man/man6/zarquel.6
  share/man/man6/zarquel-engine.6)
foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/zarquel.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS "${tree}/${file}")
    message(FATAL_ERROR "the installation lacks ${file}")
  endif()
endforeach()

# --no-net: the check must not depend on the network; warnings fail as errors do.
run("${APPSTREAMCLI}" validate-tree --no-net "${tree}")
run("${APPSTREAMCLI}" validate --no-net "${tree}/share/metainfo/${ID}.metainfo.xml")

include("${METAINFO_SCRIPT}")
set(with_screenshots "${OUT}/screenshots/${ID}.metainfo.xml")
zarquel_write_metainfo("${TEMPLATE}" "${with_screenshots}" "${ID}" "https://example.org/zarquel/docs/")
file(READ "${with_screenshots}" text)
if(NOT text MATCHES "<image>https://example.org/zarquel/docs/window-game.png</image>")
  message(FATAL_ERROR "the screenshots are not listed in ${with_screenshots}")
endif()
run("${APPSTREAMCLI}" validate --no-net "${with_screenshots}")
message(STATUS "the installed metadata and the metadata with screenshots are valid")
