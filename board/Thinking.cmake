# The thinking thread: the platform's thread with its synchronised call, and the board's
# thread with the engine it searches with.
target_sources(zarquel_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../platform/Thread.h
  ${CMAKE_CURRENT_LIST_DIR}/../platform/Thread.cpp)
target_sources(zarquel_board PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ChessThread.cpp)
