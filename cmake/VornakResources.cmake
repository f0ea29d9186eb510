# vornak_resources(NAME [UTF8] ID FILE [ID FILE]...): an object library holding
# the text-form object files as built-in resources under their numbers.  Link
# it directly into a program (object libraries add their objects only there).
# The files are GBK, as the program writes text forms; with UTF8 they are
# UTF-8 (the sources the repository keeps readable) and are turned into GBK
# while packing.
function(vornak_resources name)
  set(pairs ${ARGN})
  set(options)
  if(pairs AND "${ARGV1}" STREQUAL "UTF8")
    list(REMOVE_AT pairs 0)
    set(options --utf8)
  endif()
  set(sources)
  foreach(item IN LISTS pairs)
    if(NOT item MATCHES "^[0-9]+$")
      list(APPEND sources ${item})
    endif()
  endforeach()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND vornak-pack-resources ${options} ${output} ${pairs}
    DEPENDS vornak-pack-resources ${sources}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    COMMENT "Packing built-in resources ${name}"
    VERBATIM)
  add_library(${name} OBJECT ${output})
  target_link_libraries(${name} PUBLIC vornak_persist)
endfunction()
