list(APPEND CORE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/DrawSurface.cpp ${CMAKE_CURRENT_LIST_DIR}/SurfacePrimitives.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SurfaceWindow.cpp ${CMAKE_CURRENT_LIST_DIR}/PixelRun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SurfaceBitmap.cpp)
list(APPEND CORE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/VectorPrimitives.cpp)
