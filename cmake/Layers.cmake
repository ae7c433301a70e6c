# Source layout rules that keep the layers apart:
#   core  every .cpp below the given folders except *_win.cpp, *_main.cpp and ui/ folders
#   win   every *_win.cpp below the given folders outside ui/ folders
#   ui    every .cpp in a ui/ folder (the top-level CMakeLists.txt collects them)
# Program entry points are named *_main.cpp and belong to their program's target.

set(MV_WIN32_LIBS advapi32 user32 gdi32 comctl32 comdlg32 winspool shell32 ole32 oleaut32 uuid shlwapi
    mpr bcrypt crypt32 secur32 ws2_32 winhttp wininet ntdll)

function(mv_collect_sources out)
  cmake_parse_arguments(ARG "" "LAYER" "DIRS" ${ARGN})
  set(found "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND found ${files})
  endforeach()
  list(FILTER found EXCLUDE REGEX "_main\\.cpp$")
  list(FILTER found EXCLUDE REGEX "/ui/")
  if(ARG_LAYER STREQUAL "core")
    list(FILTER found EXCLUDE REGEX "_win\\.cpp$")
  elseif(ARG_LAYER STREQUAL "win")
    list(FILTER found INCLUDE REGEX "_win\\.cpp$")
  else()
    message(FATAL_ERROR "unknown layer ${ARG_LAYER}")
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(mv_configure_target target)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Werror)
  if(WIN32)
    target_compile_definitions(${target} PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
                               _WIN32_WINNT=0x0A00 WINVER=0x0A00)
  endif()
endfunction()

# A Windows GUI program with the common manifest and the static runtime.
function(mv_add_program target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} WIN32 ${ARG_SOURCES})
  mv_configure_target(${target})
  target_link_options(${target} PRIVATE -municode -static)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
endfunction()
