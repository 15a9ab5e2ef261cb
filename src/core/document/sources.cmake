list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ProjectInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ElementClipboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Marking.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlanDocument.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlanPicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlanFrame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Floors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FloorEdits.cpp
)
