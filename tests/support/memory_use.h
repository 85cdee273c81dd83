#pragma once

namespace lumora::test {

/// What is resident once the C library has given back what it holds and does not use.
double residentMegabytes();
/// What is resident as the app leaves it.
double residentMegabytesAsHeld();
/// Starts the count of the most memory resident at once anew, from what is resident now.
double resetPeakMegabytes();
/// The most memory resident at once since the count began.
double peakMegabytes();

}  // namespace lumora::test
