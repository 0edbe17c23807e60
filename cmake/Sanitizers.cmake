# The sanitizer build, which also builds the fuzz targets. Its flags are set globally, before
# any target is made, so that every target of the build (core, tests, window) is instrumented
# alike.

option(KRIMBY_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KRIMBY_FUZZ "With KRIMBY_SANITIZE: the core gives libFuzzer coverage too, and the libFuzzer \
targets in fuzz/ are built (clang)" OFF)

if(KRIMBY_FUZZ AND NOT (KRIMBY_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
    message(FATAL_ERROR "KRIMBY_FUZZ needs KRIMBY_SANITIZE and clang (-DCMAKE_CXX_COMPILER=clang++)")
endif()

if(KRIMBY_SANITIZE)
    # Any report stops the program, so that a test or a fuzz run fails on it.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Coverage for the fuzzer, given to the core's libraries alone (krimby_fuzz_coverage), whose
# code the tests run the same with it; what drives the fuzzer, the test kit and the fuzz
# harness, gives none, and runs about twice as fast without it. libFuzzer's main is linked into
# the fuzz targets only.
add_library(krimby_fuzz_coverage INTERFACE)
if(KRIMBY_FUZZ)
    target_compile_options(krimby_fuzz_coverage INTERFACE -fsanitize=fuzzer-no-link)
endif()
