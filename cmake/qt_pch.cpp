// The target that compiles a shared precompiled header of Qt needs one source file.
