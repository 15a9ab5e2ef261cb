list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AnalysisJson.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BillCsv.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BillOfMaterials.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckJson.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExportFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Json.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PageFlow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlanImage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlanJson.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnderlayJson.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlanVector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReportData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReportPdf.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReportTables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReportText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReportWords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TargetRows.cpp)
