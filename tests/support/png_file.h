#pragma once

#include <cstddef>
#include <string>

namespace lumora::test {

/// How a PNG's notes are written: as compressed text, as international text compressed, or as
/// plain text.
enum class NoteKind { zTXt, iTXt, tEXt };

/// A picture in soft bands across, as a PNG, which takes few bytes at any size.
std::string bandedPng(int width, int height);

/// `png` with `count` notes before its pixels, each of `noteBytes` bytes of text, which compressed
/// take a thousandth of that in the file.
std::string withNotes(const std::string& png, int count, std::size_t noteBytes,
                      NoteKind kind = NoteKind::zTXt);

}  // namespace lumora::test
