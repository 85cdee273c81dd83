#include "platform/core/memory.h"

#include <malloc.h>

namespace lumora {
namespace {

/// The smallest buffer that is mapped apart: the C library's own first choice, and no more than a
/// picture of 180 x 180 px.
constexpr int kMappedApart = 128 << 10;

}  // namespace

void returnSpareMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void returnSpareMemoryBeyond(std::size_t least) {
#ifdef __GLIBC__
  if (mallinfo2().fordblks > least) malloc_trim(0);
#else
  (void)least;
#endif
}

void keepLargeBuffersApart() {
#ifdef __GLIBC__
  // Setting it at all stops the library from moving it.
  mallopt(M_MMAP_THRESHOLD, kMappedApart);
#endif
}

}  // namespace lumora
