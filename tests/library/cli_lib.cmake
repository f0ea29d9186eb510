# vornak-cli lib: the libraries of a ".GJK", a ".MBK" and a project, a
# template's generated script, and the errors of a key or file without one.
# Run with -DCLI=... -DDATA=... -DPROJECT=... -DWORK=...
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/CliTestRun.cmake)

function(expect_file name)
  file(READ ${DATA}/${name} expected)
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "output differs from ${name}:\n${out}")
  endif()
endfunction()

function(expect_failure message)
  execute_process(COMMAND ${CLI} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 1 OR NOT err MATCHES "${message}")
    message(FATAL_ERROR "vornak-cli ${ARGN}: exit ${rc}, ${err}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
run(convert ${DATA}/figures.txt ${WORK}/figures.GJK)
run(convert ${DATA}/templates.txt ${WORK}/templates.MBK)
run(lib ${WORK}/figures.GJK)
expect_file(figures.expected)
run(lib ${WORK}/templates.MBK)
expect_file(templates.expected)
run(lib ${WORK}/figures.GJK 102 --script)
expect_file(figure_102.script)
run(lib ${PROJECT})
if(NOT out STREQUAL "钢筋图库\t0\n箍筋图库\t0\n组件图库\t0\n")
  message(FATAL_ERROR "lib of a project:\n${out}")
endif()

expect_failure("图形X1没找到" lib ${WORK}/templates.MBK X1 --script)
file(WRITE ${WORK}/colors.txt "object: TGjColorConfig\nend\n")
expect_failure("中没有图库" lib ${WORK}/colors.txt)
expect_failure("Usage: lib" lib ${WORK}/figures.GJK 102)
file(REMOVE_RECURSE ${WORK})
