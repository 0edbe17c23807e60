# krimby_add_shared_pch(<name> HEADERS <header>... LIBRARIES <library>...)
# krimby_use_shared_pch(<name> <target>...)
#
# A precompiled header compiled once, in target <name>, and reused by many targets. A reused
# header must see the same macros, flags and optimisation as its first compile: whatever sets
# them goes into LIBRARIES, which the header's own target and every target that reuses it
# link alike (through the interface target <name>_usage).
function(krimby_add_shared_pch name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES")
    add_library(${name}_usage INTERFACE)
    target_link_libraries(${name}_usage INTERFACE ${arg_LIBRARIES})
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/shared_pch.cpp)
    target_link_libraries(${name} PRIVATE ${name}_usage krimby_warnings)
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
endfunction()

function(krimby_use_shared_pch name)
    foreach(target IN LISTS ARGN)
        target_link_libraries(${target} PRIVATE ${name}_usage)
        target_precompile_headers(${target} REUSE_FROM ${name})
        # moc's file of a target whose classes are all in its sources holds nothing to compile.
        set_source_files_properties(
            ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
            PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endforeach()
endfunction()
