# amplora_module(<name> <deps>...): the static library amplora_<name> from src/<name>/*.cpp.
# A module without sources yet is an interface library, so the graph stays complete.
function(amplora_module name)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  if(sources)
    add_library(amplora_${name} STATIC ${sources})
    target_include_directories(amplora_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(amplora_${name} PUBLIC ${ARGN})
  else()
    add_library(amplora_${name} INTERFACE)
    target_include_directories(amplora_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(amplora_${name} INTERFACE ${ARGN})
  endif()
endfunction()
