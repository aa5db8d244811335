# Run by ctest --build-and-test in a parent's build folder once it is built: the parent's ctest
# runs its one test alone (ours adds none), which passes; then its install holds each file that
# INSTALLED lists, or nothing at all when INSTALLED is empty (ours installs only when asked to).
# Usage: cmake -D CTEST=<ctest> -D CONFIG=<config> -D INSTALLED=<files> -P check_parent.cmake
execute_process(COMMAND "${CTEST}" -C "${CONFIG}" --output-on-failure --timeout 30
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
message("${output}")
if(NOT status EQUAL 0 OR NOT output MATCHES "tests passed, 0 tests failed out of 1\n")
    message(FATAL_ERROR "The parent's ctest did not run its one test alone, passing")
endif()

set(prefix "${CMAKE_CURRENT_BINARY_DIR}/installed")
execute_process(COMMAND "${CMAKE_COMMAND}" --install . --config "${CONFIG}" --prefix "${prefix}"
                RESULT_VARIABLE status)
file(GLOB_RECURSE files RELATIVE "${prefix}" "${prefix}/*")
foreach(file IN LISTS INSTALLED)
    if(NOT EXISTS "${prefix}/${file}")
        list(APPEND missing "${file}")
    endif()
endforeach()
if(NOT status EQUAL 0 OR missing OR (files AND NOT INSTALLED))
    message(FATAL_ERROR "The parent's install holds: ${files}; not: ${missing}")
endif()
