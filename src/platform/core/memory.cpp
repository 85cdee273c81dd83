#include "platform/core/memory.h"

#include <malloc.h>

namespace lumora {

void returnSpareMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace lumora
