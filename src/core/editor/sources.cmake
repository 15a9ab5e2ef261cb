list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BackLayers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Dimensions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Drawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditAction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Editor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditorDrag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditorMouse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditorRedraw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpeningCut.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaletteControls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Placing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropertySync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropertySyncTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelectionEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SFormCreate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SFormPages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnderlayClicks.cpp
)
list(APPEND CORE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/StatusLine.cpp)
list(APPEND CORE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/DetectionZones.cpp)
