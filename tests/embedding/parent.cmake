# What each embedding test's parent adds around one of BUILDING.md's projects: included right
# after each project() (as CMAKE_PROJECT_INCLUDE), and at the parent's end. The parent has no
# version, a target named stack, a shared library built on ours, and no GoogleTest, and turns
# its tests on with include(CTest) after adding ours; with STACK_DEMO_INSTALL ON, it installs
# and exports its library, as a project that ships one does.
if(NOT PROJECT_NAME STREQUAL CMAKE_PROJECT_NAME)  # our project(), inside the parent
    return()
elseif(NOT DEFINED cache_before)  # the parent's project(), before it adds ours
    if(DEFINED CMAKE_PROJECT_VERSION)
        message(FATAL_ERROR "The parent has a version: this test needs one with none")
    endif()
    if(STACK_DEMO_INSTALL)
        include(GNUInstallDirs)
    endif()
    get_cmake_property(cache_before CACHE_VARIABLES)
    return()
endif()

# Ours defines its library alone: no program, no version for the whole build, and no cache
# entry but those that project(), FetchContent and find_package write for any project.
get_cmake_property(cache_after CACHE_VARIABLES)
list(REMOVE_ITEM cache_after ${cache_before})
list(FILTER cache_after EXCLUDE REGEX "^stack_demo_(SOURCE_DIR|BINARY_DIR|IS_TOP_LEVEL|DIR)$")
list(FILTER cache_after EXCLUDE REGEX "^FETCHCONTENT_")
if(cache_after OR TARGET stack_demo OR DEFINED CMAKE_PROJECT_VERSION)
    message(FATAL_ERROR "stack_demo defined more than its library; cache: ${cache_after}; "
                        "version: ${CMAKE_PROJECT_VERSION}")
endif()

include(CTest)

# A shared library whose own interface uses Stack, as a plug-in's might.
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/stack.cpp"
     "#include \"Stack.h\"\nstd::int32_t pop(Stack& stack) { return stack.pop(); }\n")
add_library(stack SHARED "${CMAKE_CURRENT_BINARY_DIR}/stack.cpp")
target_link_libraries(stack PUBLIC stack_demo::stack)

# The parent's one test: your_program prints what BUILDING.md says it prints.
add_test(NAME your_program COMMAND ${CMAKE_COMMAND} -D "DEMO=$<TARGET_FILE:your_program>"
         -D "EXPECTED=${CMAKE_CURRENT_SOURCE_DIR}/your_program.txt"
         -P "${CMAKE_CURRENT_LIST_DIR}/../check_transcript.cmake")

if(STACK_DEMO_INSTALL)
    install(TARGETS stack EXPORT parent)
    install(EXPORT parent DESTINATION "${CMAKE_INSTALL_LIBDIR}/cmake/parent")
endif()
