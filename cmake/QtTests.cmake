# krimby_add_qt_test(<target> TEST <name> SOURCES <files>... LIBRARIES <libraries>...
#                    [STARTS_EDITOR])
#
# A Qt Test executable run by CTest as <name> on the offscreen platform. STARTS_EDITOR
# builds krimby-editor first and tells the test where it is, as KRIMBY_EDITOR_PATH.

# Parsing Qt Widgets and Qt Test took about half of each test file's compile time: they are
# compiled once, into a shared precompiled header (cmake/SharedPch.cmake) that every Qt test
# and test library reuses (krimby_qt_test_pch), and another for the Qt benchmarks, which keep
# the build's optimisation (krimby_qt_bench_pch). Qt Test defines each target's folders (for
# QFINDTESTDATA, which these tests do not use) differently, so the shared header and its
# users leave them undefined.
add_library(krimby_qt_testcase_dirs_unset INTERFACE)
target_compile_options(krimby_qt_testcase_dirs_unset
    INTERFACE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
set(krimby_qt_pch_headers
    <QtTest> <QApplication> <QWidget> <QPlainTextEdit> <QTextDocument> <QTextCursor>
    <QTextBlock> <QLabel> <QPushButton> <QAbstractButton> <QSpinBox> <QLineEdit>
    <QMessageBox> <QAction> <QToolBar> <QTreeView> <QScrollBar> <QDialog> <QClipboard>
    <QMimeData> <QImage> <QPainter> <QScreen> <QStyle>
    <algorithm> <memory> <optional> <string> <string_view> <vector>)
set(krimby_qt_pch_libraries krimby_window Qt6::Widgets Qt6::Test krimby_qt_testcase_dirs_unset)
if(KRIMBY_BUILD_TESTS)
    krimby_add_shared_pch(krimby_qt_test_pch HEADERS ${krimby_qt_pch_headers}
        LIBRARIES ${krimby_qt_pch_libraries} krimby_test_code)
endif()
if(KRIMBY_BUILD_BENCHMARKS)
    krimby_add_shared_pch(krimby_qt_bench_pch HEADERS ${krimby_qt_pch_headers}
        LIBRARIES ${krimby_qt_pch_libraries})
endif()

function(krimby_add_qt_test target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "STARTS_EDITOR" "TEST" "SOURCES;LIBRARIES")
    if(NOT arg_TEST OR NOT arg_SOURCES)
        message(FATAL_ERROR "krimby_add_qt_test(${target}) needs TEST and SOURCES")
    endif()
    qt_add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} krimby_warnings)
    krimby_use_shared_pch(krimby_qt_test_pch ${target})
    krimby_moc_own_sources(${target})
    if(arg_STARTS_EDITOR)
        target_compile_definitions(${target}
            PRIVATE KRIMBY_EDITOR_PATH="$<TARGET_FILE:krimby-editor>")
        add_dependencies(${target} krimby-editor)
    endif()
    add_test(NAME ${arg_TEST} COMMAND ${target})
    set_tests_properties(${arg_TEST} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
