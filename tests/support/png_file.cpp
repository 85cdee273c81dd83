/*
 * Builds PNGs in memory. To add notes, it has libpng write a tiny picture with one note, cuts the
 * note's chunk out of that file and pastes copies of it into the given PNG, right after the
 * header. The pixels of that PNG are never decoded.
 */
#include "support/png_file.h"

#include <png.h>

#include <csetjmp>
#include <cstdlib>
#include <stdexcept>

#include "platform/gfx/image.h"

namespace lumora::test {
namespace {

// Called by libpng with each piece of output; the io pointer is the string given to
// png_set_write_fn.
void append(png_structp png, png_bytep data, std::size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), size);
}

void flushNothing(png_structp /*png*/) {}

/// One note as libpng writes it, length, type and check included: the chunk of a 1 x 1 picture
/// that lies between its header and its pixels.
std::string noteChunk(std::size_t noteBytes, NoteKind kind) {
  std::string file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) std::abort();  // NOLINT(cert-err52-cpp): libpng reports so.
  png_set_write_fn(png, &file, append, flushNothing);
  png_set_IHDR(png, info, 1, 1, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_text_compression_level(png, 9);
  std::string text(noteBytes, 'n');
  png_text note{};
  note.compression = kind == NoteKind::zTXt   ? PNG_TEXT_COMPRESSION_zTXt
                     : kind == NoteKind::iTXt ? PNG_ITXT_COMPRESSION_zTXt
                                              : PNG_TEXT_COMPRESSION_NONE;
  note.key = const_cast<char*>("Comment");  // NOLINT(cppcoreguidelines-pro-type-const-cast)
  note.text = text.data();
  note.text_length = kind == NoteKind::iTXt ? 0 : text.size();
  note.itxt_length = kind == NoteKind::iTXt ? text.size() : 0;
  png_set_text(png, info, &note, 1);
  png_write_info(png, info);
  png_byte pixel = 0;
  png_write_row(png, &pixel);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // The signature and the header chunk come first, 8 + 25 bytes.
  const std::size_t start = 33;
  // A chunk's type follows its length of 4 bytes, so the pixels' chunk starts 4 bytes before its
  // name.
  const std::size_t end = file.find("IDAT") - 4;
  return file.substr(start, end - start);
}

}  // namespace

std::string bandedPng(int width, int height) {
  Image banded(width, height);
  for (int y = 0; y < height; ++y) {
    // The red value climbs with y and stays below 255: a height of 4 gives 0, 63, 127 and 191.
    const Pixel band{static_cast<std::uint8_t>(y * 255 / height), 60, 40, 255};
    std::fill_n(&banded.at(0, y), width, band);
  }
  return encodePng(banded);
}

std::string withNotes(const std::string& png, int count, std::size_t noteBytes, NoteKind kind) {
  // The header's type stands at byte 12, after 8 bytes of signature and 4 of length. Its chunk
  // ends at 33, with 13 bytes of data and 4 of check.
  if (png.size() < 33 || png.compare(12, 4, "IHDR") != 0) throw std::invalid_argument("no PNG");
  const std::string note = noteChunk(noteBytes, kind);
  // A chunk's check covers just its own type and data, so the same bytes stay valid in another
  // picture and when repeated.
  std::string noted = png.substr(0, 33);
  noted.reserve(png.size() + note.size() * count);
  for (int at = 0; at < count; ++at) noted += note;
  return noted + png.substr(33);
}

}  // namespace lumora::test
