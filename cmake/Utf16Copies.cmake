# Text files kept as UTF-8 in the repository and put into the program folder
# as UTF-16LE with BOM and CR LF (the form the Windows profile functions and
# the task files' readers expect): a target that is part of every build and
# converts each source whenever it changes.
function(mv_add_utf16_copies target)
  set(outputs "")
  foreach(source IN LISTS ARGN)
    get_filename_component(name ${source} NAME)
    set(output ${MV_BIN_DIR}/${name})
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_SOURCE_DIR}/scripts/ini-to-utf16 ${source} ${output}
      DEPENDS ${source} ${CMAKE_SOURCE_DIR}/scripts/ini-to-utf16
      COMMENT "Converting ${name} to UTF-16LE")
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
