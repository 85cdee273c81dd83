#pragma once

namespace lumora {

/// Gives freed memory back to the system; the C library would keep it resident for good. Taking
/// it again is slow, so this belongs after a whole run of heavy work, not after each step.
void returnSpareMemory();

}  // namespace lumora
