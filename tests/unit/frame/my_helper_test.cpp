/*
 * Checks the helpers for numbers, texts, dates and segments by their results, mostly at the edges:
 * overlong numbers, empty input, unreadable dates and characters of several bytes. A device is
 * started just for the test of shortening.
 */
#include "frame/my_helper.h"

#include <gmock/gmock.h>

#include "driver/device.h"
#include "platform/text/characters.h"

namespace lumora {
namespace {

using testing::ElementsAre;

TEST(MyHelper, FormatsNumbersAndTimes) {
  // 3725.9 seconds are 3600 + 120 + 5, with the fraction dropped. Both 1234 at three digits and
  // 101 hours keep their last digits, and -5 is padded in front of its sign.
  const std::pair<std::string, const char*> cases[] = {
      {MyHelper::ToString(57.0F), "57"},       {MyHelper::ToString(12.34567F), "12.3457"},
      {MyHelper::ToString(1e6F), "1e+06"},     {MyHelper::ToDigits(7, 2), "07"},
      {MyHelper::ToDigits(1234, 3), "234"},    {MyHelper::ToDigits(-5, 3), "0-5"},
      {MyHelper::ToTime(3725.9F), "01:02:05"}, {MyHelper::ToTime(101 * 3600), "01:00:00"}};
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(MyHelper, SplitsAndReplaces) {
  EXPECT_THAT(MyHelper::split("/a//b/", '/'), ElementsAre("", "a", "", "b"));
  EXPECT_THAT(MyHelper::split("", '/'), ElementsAre());

  std::string text = "aba";
  // What was put in is not searched again, and an empty search text changes nothing.
  MyHelper::find_and_replace(text, "a", "aa");
  MyHelper::find_and_replace(text, "", "x");
  EXPECT_EQ(text, "aabaa");
}

TEST(MyHelper, OrdersDatesWhateverTheyHold) {
  EXPECT_GT(MyHelper::DateToInt("5/1/2020"), MyHelper::DateToInt("31/12/2019"));
  EXPECT_EQ(MyHelper::DateToInt("kemarin"), 0);
  EXPECT_GT(MyHelper::DateToInt("1/1/99999999999999999999"), 0);
}

TEST(MyHelper, FindsWhereSegmentsCross) {
  EXPECT_TRUE(MyHelper::get_line_intersection(0, 0, 4, 4, 0, 4, 4, 0));
  // The lines would meet at (2, 2), but the first segment ends at (1, 1).
  EXPECT_FALSE(MyHelper::get_line_intersection(0, 0, 1, 1, 0, 4, 4, 0));
  EXPECT_FALSE(MyHelper::get_line_intersection(0, 0, 4, 0, 0, 1, 4, 1));
}

TEST(MyHelper, ShortensBetweenWholeCharacters) {
  test::Device device;
  device.start();
  EXPECT_EQ(MyHelper::ToShort("Pecahan", 30, 500), "Pecahan");
  EXPECT_THAT(MyHelper::ToShort("éééééééééééééééé", 30, 100), testing::MatchesRegex("(é)+\\.{3}"));
  EXPECT_EQ(MyHelper::ToNamaPendek("Siti Émmmmmmmmmmmm Putri", 30, 120), "Siti É.");
  EXPECT_THAT(MyHelper::ToNamaPendek("Mmmmmmmmmmmm Putri", 30, 120),
              testing::MatchesRegex("Mm+\\.{3}"));
  // Without the two numbers the limit is a count of characters: nine of the long name stay,
  // followed by three dots.
  EXPECT_EQ(MyHelper::ToNamaPendek("Budi Santoso Putra"), "Budi S.");
  EXPECT_EQ(MyHelper::ToNamaPendek("Kusumawardhani"), "Kusumawar...");
}

TEST(Text, ALineFromOutsideIsFlattened) {
  const std::pair<std::string, std::string> cases[] = {
      {"Paket  Baru ", "Paket  Baru "},
      {"\n\nPaket \r\n\t Baru\n", "Paket Baru"},
      {"Bu\x7fGuru\u2028É\u0085é", "Bu Guru É é"},
      {"\xC2\xA0"
       "Ani",
       "\xC2\xA0"
       "Ani"},  // A no-break space is no break.
  };
  for (const auto& [text, line] : cases) EXPECT_EQ(oneLine(text), line) << text;
}

TEST(Text, ATextCutShortKeepsItsCharactersWhole) {
  // U+00F7 takes two bytes in UTF-8, so 3 bytes hold one of them and half of another, which is
  // dropped.
  const struct {
    std::string_view text;
    std::size_t bytes;
    std::string_view cut;
  } cases[] = {
      {"Soal", 10, "Soal"}, {"Soal", 2, "So"},   {"\u00f7\u00f7", 3, "\u00f7"},
      {"\u00f7", 1, ""},    {"a\u2028", 3, "a"},
  };
  for (const auto& [text, bytes, cut] : cases) EXPECT_EQ(firstBytesOf(text, bytes), cut) << text;
}

}  // namespace
}  // namespace lumora
