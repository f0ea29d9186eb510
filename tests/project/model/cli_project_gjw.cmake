# vornak-cli info and tree read a ".GJW" compound file and a plain compressed
# ".sys" file like the text form they were converted from.
# Run with -DCLI=... -DPROJECT=... -DWORK=...
function(run)
  execute_process(COMMAND ${CLI} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "vornak-cli ${ARGN} failed (${rc}): ${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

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
