# Game files, file dialogs, printing and the background music: the services the main window
# uses for its files, its print commands and its tune.
add_library(zarquel_files_music STATIC
  ${CMAKE_CURRENT_LIST_DIR}/MediaPlayer.h ${CMAKE_CURRENT_LIST_DIR}/MediaPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Printing.h ${CMAKE_CURRENT_LIST_DIR}/Printing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileDialogs.h ${CMAKE_CURRENT_LIST_DIR}/FileDialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataFiles.h
  ${CMAKE_CURRENT_LIST_DIR}/../app/GameFile.h ${CMAKE_CURRENT_LIST_DIR}/../app/GameFile.cpp)
target_include_directories(zarquel_files_music PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/../app)
target_link_libraries(zarquel_files_music
  PUBLIC Qt6::Widgets Qt6::PrintSupport
  PRIVATE PkgConfig::FLUIDSYNTH zarquel_warnings)
