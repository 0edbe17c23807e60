// The target that compiles a shared precompiled header needs one source file.
