# The core as a library of its own, built with the given sanitizer flags, for the projects
# beside the program (the fuzz targets, the soak player) that need nothing but the core and ICU.
#   varodex_sanitized_core(<target> FLAGS <sanitizer flags> [COMPILE_ONLY <more compile flags>])
function(varodex_sanitized_core target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FLAGS;COMPILE_ONLY")
  get_filename_component(source_dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.. ABSOLUTE)
  file(GLOB_RECURSE core_sources CONFIGURE_DEPENDS ${source_dir}/src/core/*.cpp)
  add_library(${target} STATIC ${core_sources})
  target_include_directories(${target} PUBLIC ${source_dir}/src/core)
  target_compile_options(${target} PUBLIC ${arg_FLAGS} ${arg_COMPILE_ONLY} -Wall -Wextra -Wpedantic)
  target_link_options(${target} PUBLIC ${arg_FLAGS})
  find_package(ICU REQUIRED COMPONENTS uc data)
  target_link_libraries(${target} PUBLIC ICU::uc ICU::data)
endfunction()
