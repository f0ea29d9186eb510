# vornak-cli info and tree read a ".GJW" compound file and a plain compressed
# ".sys" file like the text form they were converted from.
# Run with -DCLI=... -DPROJECT=... -DWORK=...
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/CliTestRun.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(command info tree)
  run(${command} ${PROJECT})
  set(expected "${out}")
  foreach(name p.GJW p.sys)
    run(convert ${PROJECT} ${WORK}/${name})
    run(${command} ${WORK}/${name})
    if(NOT out STREQUAL expected)
      message(FATAL_ERROR "${command} of ${name} differs:\n${out}\nexpected:\n${expected}")
    endif()
  endforeach()
endforeach()
