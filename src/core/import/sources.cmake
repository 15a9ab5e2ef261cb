list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LayerRoles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Segments.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WallTracing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpeningPlacing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DxfImport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DxfImportChoice.cpp
)
