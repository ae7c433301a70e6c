# Files of the program folder made at build time, one from each source by a
# script called as "SCRIPT SOURCE OUTPUT": the output is named after the
# source with EXTENSION; TARGET builds them all, and OUT_VAR receives their
# paths.
function(mv_program_folder_files target)
  cmake_parse_arguments(ARG "" "SCRIPT;EXTENSION;VERB;OUT_VAR" "SOURCES" ${ARGN})
  set(outputs "")
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(name ${source} NAME_WE)
    set(output ${MV_BIN_DIR}/${name}${ARG_EXTENSION})
    add_custom_command(OUTPUT ${output}
      COMMAND ${ARG_SCRIPT} ${source} ${output}
      DEPENDS ${source} ${ARG_SCRIPT}
      COMMENT "${ARG_VERB} ${name}${ARG_EXTENSION}")
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
  set(${ARG_OUT_VAR} ${outputs} PARENT_SCOPE)
endfunction()
