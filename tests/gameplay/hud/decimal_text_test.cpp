/*
 * Pins the text OneDecimal makes of a number: it rounds the shortest decimal digits that identify
 * the value, takes halves away from zero, and drops the minus sign when the result is zero. The
 * argument's type matters, because a float and the same value widened to double have different
 * shortest digits.
 */
#include "gameplay/hud/decimal_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

namespace fivezones {
namespace {

// 0.45f is stored slightly below 0.45, so rounding its exact binary value would give 0.4; its
// shortest form, 0.45, is a true half and gives 0.5.
TEST(DecimalText, FloatsRoundHalfAwayFromZeroOnTheirShortestForm) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {37.25f, "37.3"},
      {0.45f, "0.5"},
      {0.0f, "0.0"},
      {-0.0f, "0.0"},
      {9.95f, "10.0"},
      {100.0f, "100.0"},
      {12.34f, "12.3"},
      {0.04f, "0.0"},
      {0.05f, "0.1"},
      {37.26f, "37.3"},
      {0.96f, "1.0"},
      {99.99f, "100.0"},
      {1.0f, "1.0"},
      {0.001f, "0.0"},
      {-0.45f, "-0.5"},
      {-37.25f, "-37.3"},
      {-0.04f, "0.0"},
      {-1.0f, "-1.0"},
      {-9.95f, "-10.0"},
      {123456.7f, "123456.7"},
      {1e10f, "10000000000.0"},
      {3.4e38f, "340000000000000000000000000000000000000.0"},
      {1e-30f, "0.0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DecimalText::OneDecimal(c.value), c.text) << c.value;
}

TEST(DecimalText, DoublesUseTheirOwnShortestForm) {
  EXPECT_EQ(DecimalText::OneDecimal(0.45), "0.5");
  EXPECT_EQ(DecimalText::OneDecimal(2.675), "2.7");
  EXPECT_EQ(DecimalText::OneDecimal(-2.25), "-2.3");
  // 301 digits, the point and one decimal make 303 characters.
  EXPECT_EQ(DecimalText::OneDecimal(1e300).size(), 303u);
  // The float 0.45f widened is 0.4499999880..., which is what a double caller asked for.
  EXPECT_EQ(DecimalText::OneDecimal(static_cast<double>(0.45f)), "0.4");
}

TEST(DecimalText, NonFiniteValuesAreNamed) {
  EXPECT_EQ(DecimalText::OneDecimal(std::numeric_limits<float>::quiet_NaN()), "NaN");
  EXPECT_EQ(DecimalText::OneDecimal(std::numeric_limits<float>::infinity()), "Infinity");
  EXPECT_EQ(DecimalText::OneDecimal(-std::numeric_limits<double>::infinity()), "-Infinity");
}

TEST(DecimalText, PointIsADotWhateverTheLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // A later setlocale call may overwrite the string it returned, so the name is copied before the
  // loop changes the locale.
  const std::string saved = previous ? previous : "C";
  // Any comma-decimal locale the machine has; the check still holds in "C" when none is installed.
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "C"}) {
    if (std::setlocale(LC_NUMERIC, name)) break;
  }
  EXPECT_EQ(DecimalText::OneDecimal(37.25f), "37.3");
  // The locale belongs to the whole process and has to be put back for the tests that follow.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace fivezones
