# Runs the include check on a small tree with known faults and checks that it names each one and
# nothing else. Run with cmake -DSCRIPT=<CheckCoreIncludes.cmake> -DFIXTURE=<tree> -P this file.

cmake_minimum_required(VERSION 3.25)

set(layers "util|model|map|universe|map/scene")
foreach(check all qt layers)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURE} -DLAYERS=${layers} -DCHECK=${check} -P ${SCRIPT}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(report_${check} "${out}${err}")
  if(rc EQUAL 0)
    message(FATAL_ERROR "check=${check}: the faulty tree passed")
  endif()
endforeach()

set(layer_faults
  "src/core/model/Upward.h: includes \"core/universe/Store.h\" from universe, a layer above model"
  # A folder's records may not reach into its own rules subfolder, which sits above the universe.
  "src/core/map/Record.h: includes \"core/map/scene/Scene.h\" from map/scene, a layer above map"
  "src/core/model/Ui.cpp: includes \"ui/app/MainWindow.h\" from the UI"
  "src/core/stray/Stray.h: its folder is not in ORV_CORE_LAYERS"
  "tests/core/model/WorldTest.cpp: includes \"core/universe/Store.h\" from universe, a layer above model"
  "src/core/model/World.cpp: includes <iostream>; write diagnostic lines through Log")
set(qt_faults
  "src/core/util/Widget.cpp: includes the Qt header <QString>"
  "src/core/model/Ui.cpp: includes the Qt header <QtCore/qglobal.h>")
# Downward, same-folder and own-area includes, and a test's support headers, are all allowed.
set(allowed "Log.cpp" "World.h" "Other.h" "Text.h" "Store.h:" "Scene.h:" "SceneTest.cpp" "TempFolder")

function(expect_in report what)
  string(FIND "${report}" "${what}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing from the report: ${what}\nreport:\n${report}")
  endif()
endfunction()
function(expect_not_in report what)
  string(FIND "${report}" "${what}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "reported although allowed: ${what}\nreport:\n${report}")
  endif()
endfunction()

foreach(fault ${layer_faults})
  expect_in("${report_all}" "${fault}")
  expect_in("${report_layers}" "${fault}")
  expect_not_in("${report_qt}" "${fault}")
endforeach()
foreach(fault ${qt_faults})
  expect_in("${report_all}" "${fault}")
  expect_in("${report_qt}" "${fault}")
  expect_not_in("${report_layers}" "${fault}")
endforeach()
foreach(name ${allowed})
  expect_not_in("${report_all}" "/${name}")
endforeach()
