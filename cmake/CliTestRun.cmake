# run(ARGS...): runs ${CLI} with the arguments in a ctest script; fails the
# test with vornak-cli's message when it exits non-zero, else sets `out`.
function(run)
  execute_process(COMMAND ${CLI} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "vornak-cli ${ARGN} failed (${rc}): ${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()
