#include "app/long_text_memory.h"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void keepMemoryForLongTexts()
{
#if defined(__GLIBC__)
    // Opening or saving a page of megabytes passes it through several buffers of its size.
    // By default glibc maps each such buffer afresh and gives it back to the system when it
    // is freed, so every open touches new memory page by page again; on a virtual machine
    // those page faults took a third of the time of opening a 5 MB page and half of saving
    // it. Blocks below 64 MiB now come from the heap, and up to 256 MiB of freed heap is
    // kept for the next long text.
    constexpr int kMiB = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, 64 * kMiB);
    mallopt(M_TRIM_THRESHOLD, 256 * kMiB);
#endif
}
