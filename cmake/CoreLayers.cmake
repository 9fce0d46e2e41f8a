# Builds one static library per folder listed in ORV_CORE_LAYERS (bottom first) and checks that
# no file includes from a layer above its own. Included from the top CMakeLists, so source file
# properties set there still apply.
#
#   orv_core_<folder>      e.g. orv_core_model, orv_core_map_scene for src/core/map/scene
#   orvandel_core          everything, for the UI, the benchmarks and the fuzz targets
#
# Each library links the one listed just below it, so it sees every lower layer and none above.
# A listed folder that does not exist yet is skipped; a folder of src/core that is not listed
# (and does not sit inside a listed one) stops the configuration.

set(ORV_CORE_ROOT ${CMAKE_SOURCE_DIR}/src/core)

# Common settings every core library inherits from the bottom one.
add_library(orv_core_common INTERFACE)
target_include_directories(orv_core_common INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_include_directories(orv_core_common SYSTEM INTERFACE ${RapidJSON_INCLUDE_DIRS} ${RAPIDJSON_INCLUDE_DIRS})
# Same geometry results on every machine: no fused multiply-add, no host-specific code.
target_compile_options(orv_core_common INTERFACE -ffp-contract=off)
target_compile_definitions(orv_core_common INTERFACE
  RAPIDJSON_HAS_STDSTRING=1
  ORV_VERSION="${PROJECT_VERSION}"
  ORV_BUILD_NUMBER="${ORV_BUILD_NUMBER}"
  ORV_UPDATE_FEED_URL="${ORV_UPDATE_FEED_URL}"
  ORV_HELP_URL="${ORV_HELP_URL}")
target_link_libraries(orv_core_common INTERFACE simdjson::simdjson ICU::uc ICU::i18n CURL::libcurl Threads::Threads)

# Every top-level folder must be listed.
file(GLOB orv_core_top_folders LIST_DIRECTORIES true RELATIVE ${ORV_CORE_ROOT} ${ORV_CORE_ROOT}/*)
foreach(folder ${orv_core_top_folders})
  if(IS_DIRECTORY ${ORV_CORE_ROOT}/${folder} AND NOT folder IN_LIST ORV_CORE_LAYERS)
    message(FATAL_ERROR "src/core/${folder} is not in ORV_CORE_LAYERS (CMakeLists.txt): add it on the line above the first layer that uses it.")
  endif()
endforeach()

function(orv_core_target_name folder out)
  string(REPLACE "/" "_" name "orv_core_${folder}")
  set(${out} ${name} PARENT_SCOPE)
endfunction()

set(ORV_CORE_LIBRARIES "")
set(orv_below orv_core_common)
foreach(folder ${ORV_CORE_LAYERS})
  if(NOT IS_DIRECTORY ${ORV_CORE_ROOT}/${folder})
    continue()
  endif()
  orv_core_target_name(${folder} target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ORV_CORE_ROOT}/${folder}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${ORV_CORE_ROOT}/${folder}/*.h)
  # A listed subfolder is a library of its own, not part of its parent.
  foreach(other ${ORV_CORE_LAYERS})
    string(FIND "${other}" "${folder}/" at)
    if(at EQUAL 0)
      list(FILTER sources EXCLUDE REGEX "^${ORV_CORE_ROOT}/${other}/")
      list(FILTER headers EXCLUDE REGEX "^${ORV_CORE_ROOT}/${other}/")
    endif()
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    target_compile_options(${target} PRIVATE ${ORV_WARNINGS})
    target_link_libraries(${target} PUBLIC ${orv_below})
    if(ORV_FUZZ)
      # Coverage feedback from the library itself, not only from the fuzz entry points.
      target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
  else()
    add_library(${target} INTERFACE ${headers})
    target_link_libraries(${target} INTERFACE ${orv_below})
  endif()
  list(APPEND ORV_CORE_LIBRARIES ${target})
  set(orv_below ${target})
endforeach()

add_library(orvandel_core INTERFACE)
target_link_libraries(orvandel_core INTERFACE ${orv_below})

# The highest library of an area (its top folder or a listed subfolder), for its test program.
function(orv_core_area_library area out)
  set(found "")
  foreach(folder ${ORV_CORE_LAYERS})
    if(IS_DIRECTORY ${ORV_CORE_ROOT}/${folder} AND (folder STREQUAL area OR folder MATCHES "^${area}/"))
      orv_core_target_name(${folder} found)
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The include rules, checked on every build that touches a core source or core test, and as tests.
string(REPLACE ";" "|" orv_layers_arg "${ORV_CORE_LAYERS}")
file(GLOB_RECURSE orv_checked_files CONFIGURE_DEPENDS
  ${ORV_CORE_ROOT}/*.h ${ORV_CORE_ROOT}/*.cpp
  ${CMAKE_SOURCE_DIR}/tests/core/*.h ${CMAKE_SOURCE_DIR}/tests/core/*.cpp)
set(orv_check_script ${CMAKE_SOURCE_DIR}/cmake/CheckCoreIncludes.cmake)
set(orv_check_stamp ${CMAKE_BINARY_DIR}/core_includes.stamp)
add_custom_command(OUTPUT ${orv_check_stamp}
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} "-DLAYERS=${orv_layers_arg}" -P ${orv_check_script}
  COMMAND ${CMAKE_COMMAND} -E touch ${orv_check_stamp}
  DEPENDS ${orv_checked_files} ${orv_check_script} ${CMAKE_SOURCE_DIR}/CMakeLists.txt
  COMMENT "Checking core includes against the layers"
  VERBATIM)
add_custom_target(core_includes ALL DEPENDS ${orv_check_stamp})
foreach(lib ${ORV_CORE_LIBRARIES})
  add_dependencies(${lib} core_includes)
endforeach()
