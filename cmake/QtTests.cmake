# krimby_add_qt_test(<target> TEST <name> SOURCES <files>... LIBRARIES <libraries>...
#                    [STARTS_EDITOR])
#
# A Qt Test executable run by CTest as <name> on the offscreen platform. STARTS_EDITOR
# builds krimby-editor first and tells the test where it is, as KRIMBY_EDITOR_PATH.
function(krimby_add_qt_test target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "STARTS_EDITOR" "TEST" "SOURCES;LIBRARIES")
    if(NOT arg_TEST OR NOT arg_SOURCES)
        message(FATAL_ERROR "krimby_add_qt_test(${target}) needs TEST and SOURCES")
    endif()
    qt_add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} krimby_warnings)
    if(arg_STARTS_EDITOR)
        target_compile_definitions(${target}
            PRIVATE KRIMBY_EDITOR_PATH="$<TARGET_FILE:krimby-editor>")
        add_dependencies(${target} krimby-editor)
    endif()
    add_test(NAME ${arg_TEST} COMMAND ${target})
    set_tests_properties(${arg_TEST} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
