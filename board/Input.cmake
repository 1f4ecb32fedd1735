# Mouse and drag input of the board, and the animation of moves: the drag protocol of the
# control base and the drag image of the image list, which the board uses for both.
target_sources(zarquel_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../platform/DragProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/../platform/DragProtocol.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../platform/DragImage.h
  ${CMAKE_CURRENT_LIST_DIR}/../platform/DragImage.cpp)
