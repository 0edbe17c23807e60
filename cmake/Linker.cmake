# lld links the tests about twice as fast as the default linker (42 executables in the normal
# build: 14 s → 6 s on 2 cores); used wherever it is installed.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld KRIMBY_HAVE_LLD)
if(KRIMBY_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
endif()
