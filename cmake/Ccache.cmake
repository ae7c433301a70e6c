# Compiles through ccache when it is installed, so a rebuild of unchanged
# sources (a new build folder, another checkout, CI's fresh clone) takes the
# objects from the cache instead of compiling them again.
#
# CCACHE_BASEDIR is the folder that holds this checkout: ccache then hands
# the compiler paths relative to the build folder, which are the same in
# every checkout beside it, so checkouts share hits. CCACHE_NOHASHDIR lets
# objects with debug information (the native Debug tree) be shared too; their
# debug information then names the folder of the checkout that compiled them
# first, which matters to a debugger only, not to the tests.

option(MV_CCACHE "Compile through ccache when it is installed" ON)
if(MV_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(MV_CCACHE_PROGRAM ccache)
  if(MV_CCACHE_PROGRAM)
    get_filename_component(mv_checkouts_dir "${CMAKE_SOURCE_DIR}" DIRECTORY)
    set(mv_launcher env "CCACHE_BASEDIR=${mv_checkouts_dir}" CCACHE_NOHASHDIR=1 "${MV_CCACHE_PROGRAM}")
    set(CMAKE_CXX_COMPILER_LAUNCHER ${mv_launcher})
    set(CMAKE_C_COMPILER_LAUNCHER ${mv_launcher})
  endif()
endif()
