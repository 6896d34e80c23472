# Writes OUT from build_info.hpp.in with the version and the source revision of SOURCE_DIR; the
# file is rewritten only when its text changes, so a build without a new commit recompiles
# nothing.
execute_process(COMMAND git rev-parse --short=12 HEAD
                WORKING_DIRECTORY ${SOURCE_DIR}
                OUTPUT_VARIABLE AMPLORA_REVISION OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT AMPLORA_REVISION)
  set(AMPLORA_REVISION "unknown")
endif()
configure_file(${SOURCE_DIR}/cmake/build_info.hpp.in ${OUT} @ONLY)
