list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Calibration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DxfLines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SourceReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnderlayBlock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnderlayDrawing.cpp
)
