# The icons are drawn by res/icons/draw_icons.py at build time; resource
# scripts find them through the include path that mv_use_icons adds.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(MV_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(MV_ICON_NAMES program tray_normal tray_paused job_one_way job_two_way
    result_success result_warnings result_cancelled)
foreach(frame RANGE 7)
  list(APPEND MV_ICON_NAMES tray_frame_${frame})
endforeach()
list(TRANSFORM MV_ICON_NAMES PREPEND ${MV_ICON_DIR}/ OUTPUT_VARIABLE MV_ICON_FILES)
list(TRANSFORM MV_ICON_FILES APPEND .ico)

add_custom_command(OUTPUT ${MV_ICON_FILES}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/res/icons/draw_icons.py ${MV_ICON_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/res/icons/draw_icons.py
  COMMENT "Drawing the icons")
add_custom_target(mv_icons DEPENDS ${MV_ICON_FILES})

# Lets `target`'s resource script (`rc`) include the icons.
function(mv_use_icons target rc)
  add_dependencies(${target} mv_icons)
  target_include_directories(${target} PRIVATE ${MV_ICON_DIR})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${MV_ICON_FILES}")
endfunction()
