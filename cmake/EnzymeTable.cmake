# The restriction enzyme table, compiled in from src/restriction/enzymes.tsv (one row per
# line: name, site, end type, length class, tab-separated, in table order).
#
# Included by the project: amplora_enzyme_table(<target>) generates
# restriction/enzyme_rows.inc in the build tree whenever the data file changes and adds it
# to <target>'s include path. Run as a script (-P) with ROWS and OUTPUT set, it writes the
# initializer rows { "Name", "site", SiteLength, CutEnds{EndType} }.
if(CMAKE_SCRIPT_MODE_FILE)
  file(STRINGS "${ROWS}" lines)
  set(text "// Generated from ${ROWS}; do not edit.\n")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(REPLACE "\t" ";" fields "${line}")
    list(LENGTH fields count)
    if(NOT count EQUAL 4)
      message(FATAL_ERROR "${ROWS}:${number}: expected 4 tab-separated fields: ${line}")
    endif()
    list(GET fields 0 name)
    list(GET fields 1 site)
    list(GET fields 2 endType)
    list(GET fields 3 lengthClass)
    string(APPEND text "{\"${name}\", \"${site}\", ${lengthClass}, CutEnds{${endType}}},\n")
  endforeach()
  file(WRITE "${OUTPUT}.tmp" "${text}")
  file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
  return()
endif()

function(amplora_enzyme_table target)
  set(rows ${PROJECT_SOURCE_DIR}/src/restriction/enzymes.tsv)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/generated)
  set(output ${dir}/restriction/enzyme_rows.inc)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}/restriction
    COMMAND ${CMAKE_COMMAND} -DROWS=${rows} -DOUTPUT=${output}
            -P ${PROJECT_SOURCE_DIR}/cmake/EnzymeTable.cmake
    DEPENDS ${rows} ${PROJECT_SOURCE_DIR}/cmake/EnzymeTable.cmake
    COMMENT "Generating the restriction enzyme table"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
  target_include_directories(${target} PRIVATE ${dir})
endfunction()
