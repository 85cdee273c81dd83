/*
 * Formats numbers and times, takes texts apart, and shortens them to fit. Both forms of
 * `ToNamaPendek` pass a long name to `shortenName` and differ in the tests they hand it: one
 * measures the drawn width, the other counts bytes and keeps its results in `nama_pendek`. `split`
 * serves both the names and the dates.
 */
#include <array>
#include <climits>
#include <cstdio>

#include "frame/look.h"
#include "frame/my_helper.h"
#include "platform/text/characters.h"
#include "platform/text/label.h"

namespace lumora {
namespace {

using Fits = std::function<bool(const std::string&)>;

constexpr const char* kEllipsis = "...";

// Measures in the title font, so a text shortened by this width is only sure to fit where it is
// drawn in that font and size.
float widthOf(const std::string& text, int fontSize) {
  return Label::measure(text, {kTitleFont, static_cast<float>(fontSize)}).width;
}

/// Takes words while they fit, then an initial. A first word that does not fit is cut as soon as
/// what has been taken of it is `longEnough`.
std::string shortenName(const std::string& name, const Fits& fits, const Fits& initialFits,
                        const Fits& longEnough) {
  // With the limits of the form that goes by length, "abcdefgh ijklm" becomes "abcdefgh i.", as
  // the second word would make 14 bytes, and the single word "abcdefghijklm" becomes
  // "abcdefghi...".
  std::string result;
  for (const std::string& word : MyHelper::split(name, ' ')) {
    if (fits(result + word)) {
      result += word;
    } else if (result.empty()) {
      // Goes by whole characters, so that one of several bytes is never cut apart.
      for (const std::string_view character : splitCharacters(word)) {
        result += character;
        if (longEnough(result)) return result + kEllipsis;
      }
    } else if (!word.empty()) {
      // The test for an empty word above matters here: two spaces in a row give one, and it has no
      // first character to take.
      const std::string initial(splitCharacters(word).front());
      if (initialFits(result + initial)) return result + initial + ".";
    }
    result += ' ';
  }
  return result;
}

}  // namespace

std::string MyHelper::ToString(int number) {
  return std::to_string(number);
}

std::string MyHelper::ToString(float number) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%g", number);
  return text.data();
}

std::string MyHelper::ToStringChar(const char* text) {
  return text;
}

std::string MyHelper::ToDigits(int number, int width) {
  if (width <= 0) return {};
  // Padding by the full width leaves enough to cut from, whatever the number: 5 to two digits goes
  // through "005" to "05", and 123 through "00123" to "23".
  const std::string padded = std::string(width, '0') + ToString(number);
  return padded.substr(padded.size() - width);
}

std::string MyHelper::ToTime(float seconds) {
  // Clamped before the cast, because converting a value outside the range of int is undefined.
  // 3725.9 becomes 3725 and so "01:02:05".
  const auto whole = static_cast<int>(std::clamp<double>(std::floor(seconds), INT_MIN, INT_MAX));
  return ToDigits(whole / 3600, 2) + ":" + ToDigits(whole % 3600 / 60, 2) + ":" +
         ToDigits(whole % 60, 2);
}

std::vector<std::string> MyHelper::split(std::string_view text, char delimiter) {
  std::vector<std::string> pieces;
  split(text, delimiter, pieces);
  return pieces;
}

void MyHelper::split(std::string_view text, char delimiter, std::vector<std::string>& pieces) {
  for (std::size_t begin = 0; begin < text.size();) {
    // Without a further delimiter `find` gives npos, which the minimum turns into the end of the
    // text, and the loop ends after that piece. "a,,b," gives "a", "" and "b". Pieces are appended
    // to what the vector already holds.
    const std::size_t end = std::min(text.find(delimiter, begin), text.size());
    pieces.emplace_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
}

void MyHelper::find_and_replace(std::string& text, std::string_view from, std::string_view to) {
  // An empty pattern matches everywhere without moving `copied` on, so the loop below would never
  // end.
  if (from.empty()) return;
  // Into a copy, since replacing in place moves the rest of a long text at every match.
  std::string replaced;
  std::size_t copied = 0;
  // The search goes on behind the match in the old text, so what was put in is not searched again:
  // replacing "aa" by "a" turns "aaa" into "aa".
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, copied)) {
    replaced.append(text, copied, at - copied).append(to);
    copied = at + from.size();
  }
  if (copied == 0) return;
  text = std::move(replaced.append(text, copied));
}

int MyHelper::DateToInt(std::string_view date) {
  std::vector<std::string> pieces = split(date, '/');
  // Missing fields become empty texts, which read as 0, so the indexes below are valid for any
  // input.
  pieces.resize(3);
  const auto field = [&](int index) {
    return static_cast<double>(std::strtol(pieces[index].c_str(), nullptr, 10));
  };
  // The year weighs most, then the month: "17/8/2024" gives 17 + 800 + 20240000 = 20240817. Summed
  // as double and clamped, so that huge fields cannot overflow an int. `kNoExamDate` has no slash
  // and gives 0, before any real date.
  return static_cast<int>(
      std::clamp<double>(field(0) + 100 * field(1) + 10000 * field(2), INT_MIN, INT_MAX));
}

std::string MyHelper::ToShort(const std::string& text, int fontSize, int maxWidth) {
  const auto room = static_cast<float>(maxWidth);
  if (widthOf(text, fontSize) <= room) return text;

  std::string kept;
  for (const std::string_view character : splitCharacters(text)) {
    // Measures the whole candidate with its dots each time. If not even one character fits, the
    // result is the dots alone.
    if (widthOf(kept + std::string(character) + kEllipsis, fontSize) >= room) break;
    kept += character;
  }
  return kept + kEllipsis;
}

std::string MyHelper::ToNamaPendek(const std::string& name, int fontSize, int maxWidth) {
  const auto room = static_cast<float>(maxWidth);
  const auto fits = [&](const std::string& text) { return widthOf(text, fontSize) <= room; };
  if (fits(name)) return name;
  return shortenName(
      name, fits, [&](const std::string& text) { return fits(text + "."); },
      [&](const std::string& text) { return widthOf(text + kEllipsis, fontSize) >= room; });
}

std::string MyHelper::ToNamaPendek(const std::string& name) {
  // In bytes. The two lower limits leave room for the mark that follows: 11 and a full stop, or 9
  // and three dots, make 12 again.
  constexpr std::size_t kLongestWhole = 12;
  constexpr std::size_t kLongestShortened = 11;
  constexpr std::size_t kLongestCutWord = 9;

  // Enters the name as its own short form, which stands for names of up to 12 bytes. Later calls
  // find the entry and skip the work.
  const auto [entry, isNew] = nama_pendek.try_emplace(name, name);
  if (isNew && name.size() > kLongestWhole) {
    const auto fits = [](const std::string& text) { return text.size() <= kLongestShortened; };
    entry->second = shortenName(
        name, fits, fits, [](const std::string& text) { return text.size() >= kLongestCutWord; });
  }
  return entry->second;
}

}  // namespace lumora
