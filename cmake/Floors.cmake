# Both presets share one set of baked pictures, sounds and texts.
set(PARLOR_RES_DIR ${PROJECT_SOURCE_DIR}/build/res)

add_library(project_options INTERFACE)
target_include_directories(project_options INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
if(PARLOR_SANITIZE)
  target_compile_options(project_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()
if(PARLOR_FUZZ)
  target_compile_options(project_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# add_floor(<name> <folder> [HOT] [ON <floor>...] [USES <library>...])
# Makes one static library of every source below the folder, bar a program's main.cpp.
# HOT floors run every frame, so they are optimised in the sanitized build too.
function(add_floor name folder)
  cmake_parse_arguments(FLOOR "HOT" "" "ON;USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE project_options ${FLOOR_ON})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC project_options ${FLOOR_ON} PRIVATE PkgConfig::fmt ${FLOOR_USES})
  if(FLOOR_HOT AND PARLOR_SANITIZE)
    target_compile_options(${name} PRIVATE -O1)
  endif()
endfunction()

# The names of the folders directly inside a folder.
function(list_folders result folder)
  file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${folder} ${folder}/*)
  list(FILTER entries EXCLUDE REGEX "\\.")
  set(${result} ${entries} PARENT_SCOPE)
endfunction()
