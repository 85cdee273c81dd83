#pragma once

#include <cstddef>
#include <string>

namespace lumora::test {

/// How a PNG's notes are written: as compressed text, or as international text compressed.
enum class NoteKind { zTXt, iTXt };

/// A picture in soft bands across, as a PNG, which takes few bytes at any size.
std::string bandedPng(int width, int height);

/// `png` with `count` compressed notes before its pixels, each of which inflates to `noteBytes`
/// bytes of text while it takes a thousandth of that in the file.
std::string withNotes(const std::string& png, int count, std::size_t noteBytes,
                      NoteKind kind = NoteKind::zTXt);

}  // namespace lumora::test
