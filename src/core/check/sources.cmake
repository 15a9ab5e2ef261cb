list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ElementNames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BarrierNetwork.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlanRaster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StripEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpeningCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GapCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnclosureCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DetectorChecks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DuplicateCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlanCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Coverage.cpp
)
