list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AnalysisState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Splitting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SeriesParallelSteps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SeriesParallel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Contours.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReportFigures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkPicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FastSplitting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EndPoints.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveSlots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FastNetwork.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnalysisEngine.cpp
)
list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Import.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DetectorZone.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Pipeline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SharedRun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TargetWorkers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Report.cpp
)
# The transformation runs once per target over the whole network: its inner loop is worth more
# than the -O1 the rest of RelWithDebInfo builds take.
if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
  set_source_files_properties(
    ${CMAKE_CURRENT_LIST_DIR}/FastNetwork.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LiveSlots.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EndPoints.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SeriesParallelSteps.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Geometry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Contours.cpp
    PROPERTIES COMPILE_OPTIONS -O2)
endif()
