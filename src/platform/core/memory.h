#pragma once

#include <cstddef>

namespace lumora {

/// Gives freed memory back to the system; the C library would keep it resident for good. Taking
/// it again is slow, so this belongs after a whole run of heavy work, not after each step.
void returnSpareMemory();

/// The same, once the C library holds more than `least` bytes free, as after a screen that took
/// many pictures or sounds has gone. Counting them costs the calling thread a moment.
void returnSpareMemoryBeyond(std::size_t least);

/// Keeps buffers as large as a decoded picture out of the heap, so that each goes back to the
/// system as it is freed and none holds the heap's end resident. The C library would otherwise
/// raise the size from which it maps a buffer apart to the largest one freed so far, and put later
/// ones of megabytes in the heap. Belongs at the start, before buffers are taken.
void keepLargeBuffersApart();

}  // namespace lumora
