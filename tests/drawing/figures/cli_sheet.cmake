# vornak-cli sheet: a stored drawing sheet as text, and the refusal of files
# that hold no drawing.  Run with -DCLI=... -DDATA=... -DEXAMPLE=... -DWORK=...
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/CliTestRun.cmake)

run(sheet ${DATA}/sheet.txt)
file(READ ${DATA}/sheet.expected expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "sheet of sheet.txt differs from sheet.expected:\n${out}")
endif()

execute_process(COMMAND ${CLI} sheet ${EXAMPLE} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT rc EQUAL 1 OR NOT err MATCHES "TGjProjectFile")
  message(FATAL_ERROR "sheet of a project: ${rc} ${err}")
endif()

file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/point.txt "object: TTxPoint\r\n  x = 1\r\nend\r\n")
execute_process(COMMAND ${CLI} sheet ${WORK}/point.txt RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT rc EQUAL 1 OR NOT err MATCHES "TTxPoint")
  message(FATAL_ERROR "sheet of a point: ${rc} ${err}")
endif()
file(REMOVE_RECURSE ${WORK})
