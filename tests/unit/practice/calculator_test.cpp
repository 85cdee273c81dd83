/*
 * Types key sequences into a Calculator and compares what it displays. after() builds a new
 * calculator for each sequence, so no state passes from one case to the next, and expectDisplays()
 * names the failing keys.
 */
#include "practice/tools/calculator.h"

#include <gtest/gtest.h>

#include "frame/my_helper.h"

namespace lumora {
namespace {

/// Keys are separated by blanks.
Calculator after(std::string_view keys) {
  Calculator calculator;
  for (const std::string& key : MyHelper::split(keys, ' ')) calculator.press(key);
  return calculator;
}

void expectDisplays(std::initializer_list<std::pair<const char*, const char*>> cases) {
  for (const auto& [keys, display] : cases) EXPECT_EQ(after(keys).display(), display) << keys;
}

TEST(Calculator, EditsTheExpression) {
  // A second operator replaces the first, and +/- flips the sign before the last number but leaves
  // a product alone. After a result, DEL removes it whole and a digit starts afresh.
  expectDisplays({{"+", "0+"},
                  {"3 + -", "3-"},
                  {"1 + . .", "1+0."},
                  {"1 2 +/-", "-12"},
                  {"1 2 +/- +/-", "12"},
                  {"3 + 5 +/-", "3-5"},
                  {"3 - 5 +/-", "3+5"},
                  {"3 x 5 +/-", "3x5"},
                  {"1 2 DEL", "1"},
                  {"1 DEL", "0"},
                  {"5 +/- DEL +/-", "0"},
                  {"1 2 + 1 = DEL", "0"},
                  {"1 + 1 = 7", "7"}});
  EXPECT_EQ(after("1 + 2 = x").history(), "1+2");
  EXPECT_EQ(after("1 + 2 = C").history(), "");
}

TEST(Calculator, WorksOutWhateverCanBeTyped) {
  // Products come before sums, and equal operators work from the left: 8 - 3 - 2 is 3, not 7. A
  // trailing operator is dropped.
  expectDisplays({{"3 + 4 x 2 =", "11"},
                  {"8 - 3 - 2 =", "3"},
                  {"1 / 3 =", "0.333333"},
                  {"1 2 +/- + 5 =", "-7"},
                  {"1 . 5 . 2 =", "1.5"},
                  {"7 x =", "7"},
                  {"7 - =", "7"},
                  {"5 +/- x =", "-5"},
                  {"5 +/- DEL =", "0"},
                  {"5 +/- DEL x 3 =", "0"},
                  {"5 +/- x 0 =", "0"},
                  {"2 - 5 = x 2 =", "-6"}});
  // A '#' ends each number and operator in the postfix form.
  EXPECT_EQ(Calculator::InfixToPostfix("(0-12)+5x2"), "0#12#-#5#2#x#+#");
}

TEST(Calculator, GoesOnFromTheValueOfAResultWithAnExponent) {
  // The sum 1000001 also shows as 1e+06. Going on from that text would give 1 in the second case;
  // the value itself gives 2.
  expectDisplays({{"1 0 0 0 x 1 0 0 0 =", "1e+06"},
                  {"1 0 0 0 x 1 0 0 0 = + 1 = - 9 9 9 9 9 9 =", "2"},
                  {"1 / 1 0 0 0 0 0 = x 1 0 0 0 =", "0.01"}});
}

TEST(Calculator, DividingByZeroBlocksTheKeysUntilItIsCleared) {
  // After inf the digit 5 still appears, but 6, + and = do nothing until DEL or C.
  expectDisplays({{"8 / 0 =", "inf"},
                  {"0 / 0 =", "nan"},
                  {"8 / 0 = 5 6 + =", "5"},
                  {"8 / 0 = 5 DEL 1 2", "12"},
                  {"8 / 0 = C 1 + 1 =", "2"}});
}

TEST(Calculator, IgnoresKeysBeyondItsLength) {
  Calculator calculator;
  for (int key = 0; key < 2000; ++key) calculator.press("9");
  // The expression is already full, so there is no room for a sign.
  calculator.press("+/-");
  EXPECT_EQ(calculator.display(), std::string(Calculator::kLongestExpression, '9'));
  calculator.press("=");
  // A number of that many nines exceeds the range of the arithmetic.
  EXPECT_EQ(calculator.display(), "inf");
}

}  // namespace
}  // namespace lumora
