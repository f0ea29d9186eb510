# vornak-cli over every container: the example converted to a compound file
# (streams "Data" and "Info"), plain compressed files, text and a raw stream,
# each dumped back to the same text.  Run with -DCLI=... -DEXAMPLE=... -DWORK=...
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/CliTestRun.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
run(dump ${EXAMPLE})
set(expected "${out}")

foreach(name p.GJW list.gxw p.bin SysData.Bin p.sys lib.GJK x.txt raw.dat)
  run(convert ${EXAMPLE} ${WORK}/${name})
  run(dump ${WORK}/${name})
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "dump of ${name} differs from the example")
  endif()
endforeach()

foreach(name p.bin p.sys lib.GJK)
  file(READ ${WORK}/${name} head LIMIT 2 HEX)
  if(NOT head STREQUAL "7801")
    message(FATAL_ERROR "${name} starts with ${head}, not 78 01")
  endif()
endforeach()

# A second stream, then "Data" replaced from the compound file itself (a
# project converted without "--stream" would be written as a new project file).
run(convert ${EXAMPLE} ${WORK}/p.GJW --stream Info)
run(convert ${WORK}/p.bin ${WORK}/p.GJW --stream Data)
run(ls ${WORK}/p.GJW)
if(NOT out MATCHES "Data\n" OR NOT out MATCHES "Info\n")
  message(FATAL_ERROR "ls p.GJW: ${out}")
endif()
run(dump ${WORK}/p.GJW --stream info)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "dump of p.GJW stream Info differs from the example")
endif()
file(REMOVE_RECURSE ${WORK})
