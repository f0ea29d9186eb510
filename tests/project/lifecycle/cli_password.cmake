# vornak-cli and a project with a password: "info" tells that it has one;
# converting it needs the password from VORNAK_PASSWORD (or typed on a
# terminal; standard input here is not one) and refuses without it or with
# a wrong one; a project converted into an existing ".GJW" keeps the old
# file as ".~JW".  Run with -DCLI=... -DPROJECT=... -DWORK=...
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/CliTestRun.cmake)

# run_with(PASSWORD ARGS...): vornak-cli with VORNAK_PASSWORD set to PASSWORD
# ("-" leaves it unset), standard input empty; sets rc, out and err.
function(run_with password)
  if(password STREQUAL "-")
    set(env --unset=VORNAK_PASSWORD)
  else()
    set(env VORNAK_PASSWORD=${password})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env} XDG_CONFIG_HOME=${WORK}/config ${CLI} ${ARGN}
    INPUT_FILE /dev/null RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(rc "${rc}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_failure what pattern)
  if(rc EQUAL 0 OR NOT err MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: exit ${rc}, stderr: ${err}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(gjw ${WORK}/p.GJW)

# A text file has no header to check: it converts as it is.
run_with(- convert ${PROJECT} ${gjw})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "convert to p.GJW: ${err}")
endif()
run(info ${gjw})
if(NOT out MATCHES "Password: set\n")
  message(FATAL_ERROR "info p.GJW: ${out}")
endif()

run_with(- convert ${gjw} ${WORK}/out.txt)
expect_failure("without a password" "p\\.GJW has a password: type it on the terminal or set VORNAK_PASSWORD")
run_with(wrong convert ${gjw} ${WORK}/out.txt)
expect_failure("with a wrong password" "口令不对！")
if(EXISTS ${WORK}/out.txt)
  message(FATAL_ERROR "a refused conversion wrote out.txt")
endif()
if(err MATCHES "wrong")
  message(FATAL_ERROR "the password was printed: ${err}")
endif()

run_with(secret convert ${gjw} ${WORK}/out.txt)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "with the password: ${err}")
endif()
run(dump ${WORK}/out.txt)
set(converted "${out}")
run(dump ${PROJECT})
if(NOT out STREQUAL converted)
  message(FATAL_ERROR "out.txt differs from the project:\n${converted}")
endif()

# Into an existing project file: the old one is kept as p.~JW.
file(READ ${gjw} before HEX)
run_with(secret convert ${WORK}/out.txt ${gjw})
file(READ ${WORK}/p.~JW backup HEX)
if(NOT rc EQUAL 0 OR NOT backup STREQUAL before)
  message(FATAL_ERROR "p.~JW is not the previous p.GJW: ${err}")
endif()
file(REMOVE_RECURSE ${WORK})
