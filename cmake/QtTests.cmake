# krimby_add_qt_test(<target> TEST <name> SOURCES <files>... LIBRARIES <libraries>...
#                    [STARTS_EDITOR])
#
# A Qt Test executable run by CTest as <name> on the offscreen platform. STARTS_EDITOR
# builds krimby-editor first and tells the test where it is, as KRIMBY_EDITOR_PATH.
#
# krimby_use_qt_pch(<pch> <target>...)
#
# Gives Qt test code (<pch> krimby_qt_test_pch) or Qt benchmarks (krimby_qt_bench_pch) the
# shared precompiled header of Qt Widgets and Qt Test.

# Parsing Qt Widgets and Qt Test took about half of each test file's compile time: they are
# compiled once, into a precompiled header that every Qt test, test library and benchmark
# reuses. A reused header must see the same macros and optimisation as its first compile,
# and Qt Test defines each target's folders (for QFINDTESTDATA, which these tests do not
# use) differently: they are left undefined in the header and in every target that reuses it.
function(krimby_add_qt_pch pch)
    add_library(${pch} OBJECT ${PROJECT_SOURCE_DIR}/cmake/qt_pch.cpp)
    target_link_libraries(${pch} PRIVATE krimby_window Qt6::Widgets Qt6::Test krimby_warnings
                                         ${ARGN})
    target_compile_options(${pch} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
    target_precompile_headers(${pch} PRIVATE
        <QtTest> <QApplication> <QWidget> <QPlainTextEdit> <QTextDocument> <QTextCursor>
        <QTextBlock> <QLabel> <QPushButton> <QAbstractButton> <QSpinBox> <QLineEdit>
        <QMessageBox> <QAction> <QToolBar> <QTreeView> <QScrollBar> <QDialog> <QClipboard>
        <QMimeData> <QImage> <QPainter> <QScreen> <QStyle>
        <algorithm> <memory> <optional> <string> <string_view> <vector>)
    set_target_properties(${pch} PROPERTIES AUTOMOC OFF)
endfunction()

if(KRIMBY_BUILD_TESTS)
    krimby_add_qt_pch(krimby_qt_test_pch krimby_test_code)
endif()
if(KRIMBY_BUILD_BENCHMARKS)
    krimby_add_qt_pch(krimby_qt_bench_pch)
endif()

function(krimby_use_qt_pch pch)
    foreach(target IN LISTS ARGN)
        target_compile_options(${target} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
        target_precompile_headers(${target} REUSE_FROM ${pch})
        if(pch STREQUAL krimby_qt_test_pch)
            target_link_libraries(${target} PRIVATE krimby_test_code)
        endif()
        # moc's file of a target whose classes are all in its sources holds nothing to compile.
        set_source_files_properties(
            ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
            PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endforeach()
endfunction()

function(krimby_add_qt_test target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "STARTS_EDITOR" "TEST" "SOURCES;LIBRARIES")
    if(NOT arg_TEST OR NOT arg_SOURCES)
        message(FATAL_ERROR "krimby_add_qt_test(${target}) needs TEST and SOURCES")
    endif()
    qt_add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} krimby_warnings)
    krimby_use_qt_pch(krimby_qt_test_pch ${target})
    if(arg_STARTS_EDITOR)
        target_compile_definitions(${target}
            PRIVATE KRIMBY_EDITOR_PATH="$<TARGET_FILE:krimby-editor>")
        add_dependencies(${target} krimby-editor)
    endif()
    add_test(NAME ${arg_TEST} COMMAND ${target})
    set_tests_properties(${arg_TEST} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
