# Sanitizer and fuzzing builds. Both set their flags globally, before any target is
# made, so that every target of the build (core, tests, window) is instrumented alike.

option(KRIMBY_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KRIMBY_FUZZ "Build only the core and the libFuzzer targets in fuzz/ (clang; sanitizers on)" OFF)

if(KRIMBY_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KRIMBY_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

if(KRIMBY_SANITIZE OR KRIMBY_FUZZ)
    # Any report stops the program, so that a test or a fuzz run fails on it.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(KRIMBY_FUZZ)
    # Coverage for the fuzzer everywhere; libFuzzer's main is linked into the fuzz targets only.
    add_compile_options(-fsanitize=fuzzer-no-link)
    # Linked by what drives the fuzzer, the test kit and the fuzz harness, so that its coverage
    # feedback comes from the core only; the harness runs about twice as fast without it.
    add_library(krimby_no_fuzz_coverage INTERFACE)
    target_compile_options(krimby_no_fuzz_coverage INTERFACE
        -fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/fuzz/coverage_ignorelist.txt)
endif()
