# vornak_resources(NAME ID FILE [ID FILE]...): an object library holding the
# text-form object files as built-in resources under their numbers.  Link it
# directly into a program (object libraries add their objects only there).
function(vornak_resources name)
  set(pairs ${ARGN})
  set(sources)
  foreach(item IN LISTS pairs)
    if(NOT item MATCHES "^[0-9]+$")
      list(APPEND sources ${item})
    endif()
  endforeach()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND vornak-pack-resources ${output} ${pairs}
    DEPENDS vornak-pack-resources ${sources}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    COMMENT "Packing built-in resources ${name}"
    VERBATIM)
  add_library(${name} OBJECT ${output})
  target_link_libraries(${name} PUBLIC vornak_persist)
endfunction()
