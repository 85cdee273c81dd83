/*
 * Checks the Variant type and the two parsers that produce it, for property lists and for JSON.
 * One sample packet is written in both formats and must give the same Variant, which ties the
 * parsers to each other. The rest feeds them text that is odd, wrong, oversized or damaged: they
 * must keep the text, refuse with an empty result or at least return.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <random>

#include "platform/storage/json.h"
#include "platform/storage/property_list.h"

namespace lumora {
namespace {

using namespace std::string_literals;

std::string repeated(std::string_view text, int times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

// Covers each kind of value once, along with a comment, named and numeric character references,
// blanks around a number and an integer too large for 32 bits.
constexpr std::string_view kPropertyList = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Example//DTD PLIST 1.0//EN" "plist.dtd">
<plist version="1.0"><dict>
  <!-- a pupil's packet -->
  <key>nama</key><string>3 &lt; 4 &amp; 2&#215;2</string>
  <key>soal</key><array>
    <integer> -7 </integer><real>0.5</real><true/><false/><string/><dict/>
    <integer>5000000000</integer>
  </array>
</dict></plist>)";

constexpr std::string_view kJson =
    R"({"nama": "3 < 4 & 2\u00d72", "soal": [-7, 0.5, true, false, "", {}, 5000000000]})";

// Each conversion is given a fallback of 99, "none" or true, so these values in the table mostly
// mark what cannot be converted. Numbers out of range are clamped instead, as 1e30 to INT_MAX, and
// text counts by its leading number, so " 20 soal" gives 20. "info" begins like an infinity but is
// no number.
TEST(Variant, ConvertsBetweenScalarsAndOtherwiseFallsBack) {
  const struct {
    Variant value;
    int integer;
    std::string text;
    bool flag;
  } cases[] = {
      {0, 0, "0", false},
      {true, 1, "true", true},
      {-2.9, -2, "-2.9", true},
      {1500000.0, 1500000, "1500000", true},
      {1e30, INT_MAX, "1e+30", true},
      {std::nan(""), 99, "nan", true},
      {" 20 soal", 20, " 20 soal", true},
      {"-99999999999", INT_MIN, "-99999999999", true},
      {"false", 99, "false", false},
      {"info", 99, "info", true},
      {Variant(), 99, "none", true},
      {VariantList{1}, 99, "none", true},
  };
  for (const auto& [value, integer, text, flag] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(value.asInt(99), integer);
    EXPECT_EQ(value.asString("none"), text);
    EXPECT_EQ(value.asBool(true), flag);
  }
}

TEST(Variant, APathThroughMissingOrMistypedPartsEndsInNull) {
  const Variant catalogue = VariantList{VariantMap{{"soal", VariantList{"a.plist"}}}};
  EXPECT_EQ(catalogue[0]["soal"][0].asString(), "a.plist");
  // A missing step yields a null Variant that can be indexed further, so callers may write a whole
  // path without checking each part.
  EXPECT_TRUE(catalogue[1]["soal"][0].isNull());
  EXPECT_TRUE(catalogue[-1].isNull());
  EXPECT_TRUE(catalogue["soal"].isNull());
  EXPECT_TRUE(catalogue[0]["soal"][0]["teks"].asList().empty());
  EXPECT_FALSE(catalogue[0].contains("kelas"));
}

TEST(DataFormats, BothReadEveryKindOfValueWithOrWithoutAByteOrderMark) {
  const Variant expected = VariantMap{
      {"nama", "3 < 4 & 2×2"}, {"soal", VariantList{-7, 0.5, true, false, "", VariantMap{}, 5e9}}};
  // The second mark is the UTF-8 byte order mark, which must not end up in the data or make the
  // file unreadable.
  for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
    EXPECT_EQ(parsePropertyList(mark + std::string(kPropertyList)), expected);
    EXPECT_EQ(parseJson(mark + std::string(kJson)), expected);
  }
}

TEST(PropertyList, LosesNoTextOfAQuestion) {
  // A reference that is malformed or names no valid character stays as written, while &#x41;
  // becomes A. Comments vanish, CDATA is taken literally and blanks at either end are kept.
  const std::pair<std::string, std::string> cases[] = {
      {"a &# b; c", "a &# b; c"},
      {"a &#", "a &#"},
      {"&#0; &#99999999999; &#x41;", "&#0; &#99999999999; A"},
      {"Budi & Ani's", "Budi & Ani's"},
      {"a<!-- b -->c<![CDATA[<&#>]]>", "ac<&#>"},
      {" two\nlines ", " two\nlines "},
  };
  for (const auto& [written, read] : cases) {
    const auto value = parsePropertyList("<plist><string>" + written + "</string></plist>");
    // The fallback makes a refused list show up as a wrong text instead of reading an empty
    // optional.
    EXPECT_EQ(value.value_or("unreadable").asString(), read);
  }
}

TEST(PropertyList, RefusesWhatIsNotOne) {
  std::string attributes;
  // Every value contains '>', so the end of this huge tag cannot be found by searching for that
  // character.
  for (int i = 0; i < 300'000; ++i) attributes += " a" + std::to_string(i) + "='>'";

  for (const std::string& text :
       {""s, "<plist/>"s, "<html><body>404</body></html>"s, "<plist><array><string>cut"s,
        "<dict><key>a</key></dict>"s, "<dict><string>a</string><true/></dict>"s,
        "<array><key>a</key></array>"s, "<array" + attributes + "/>",
        repeated("<array>", 100'000) + repeated("</array>", 100'000)}) {
    EXPECT_FALSE(parsePropertyList(text)) << text.substr(0, 60);
  }
}

TEST(Json, RefusesWhatIsNotJson) {
  for (const std::string& text :
       {""s, " "s, "{"s, "[1,]"s, R"({"a"})"s, "{} x"s, "{}\0x"s, "NaN"s, "[1e999]"s,
        repeated("[", 1'000'000) + repeated("]", 1'000'000), repeated(R"({"a":)", 1'000'000)}) {
    EXPECT_FALSE(parseJson(text)) << text.substr(0, 60);
  }
}

// Most telling under the sanitizers.
TEST(DataFormats, SurviveCutAndScrambledFiles) {
  // A fixed seed makes each run scramble the same bytes, so a failure can be repeated.
  std::mt19937 random(1);
  for (const auto& [sample, parse] :
       {std::pair(kPropertyList, &parsePropertyList), std::pair(kJson, &parseJson)}) {
    for (std::size_t length = 0; length < sample.size(); ++length) {
      // Both samples end with the character that closes them, so each shorter piece is incomplete
      // and must be refused.
      EXPECT_FALSE(parse(sample.substr(0, length))) << length;
    }
    for (int round = 0; round < 5000; ++round) {
      std::string text(sample);
      text[random() % text.size()] = static_cast<char>(random());
      text[random() % text.size()] = sample[random() % sample.size()];
      // The result is ignored, since a scrambled text may still be valid; what counts is that
      // parsing returns.
      parse(text);
    }
  }
}

}  // namespace
}  // namespace lumora
