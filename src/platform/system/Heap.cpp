#include "platform/system/Heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tessel::Heap {
namespace {

/// Blocks from this size up get pages of their own, which go back to the system when they are freed.
constexpr int ownPagesFrom = 256 << 10;

int givenBack = 0;

}  // namespace

void SetUpForPictures() {
    // glibc raises its threshold for a block of its own to the largest block freed so far, up to 32 MB. Once a drawn
    // backdrop or a texture of the OpenGL driver is freed, every later picture comes from the heap instead, and the
    // heap keeps the freed pixels: the window grew with every round of games while what it held in use stayed level.
    // A fixed threshold also keeps glibc's trimming of the heap's top at its default.
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, ownPagesFrom);
#endif
}

void GiveBackFreePages() {
    // free() gives back only the heap's top; the freed pages between blocks in use stay in the process until this.
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    ++givenBack;
}

int GivenBackCount() {
    return givenBack;
}

}  // namespace tessel::Heap
