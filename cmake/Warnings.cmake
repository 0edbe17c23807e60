# Warnings for the project's own targets, linked PRIVATE to each. Narrowing and sign
# changes matter here: the core indexes byte strings with size_t and converts cell codes.
add_library(krimby_warnings INTERFACE)
target_compile_options(krimby_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast)
