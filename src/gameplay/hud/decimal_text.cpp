/*
 * Formats numbers by working on decimal text, not arithmetic. Format handles non-finite values and
 * gets the shortest scientific form; RoundScientific then moves the point, rounds and carries on
 * the digit characters.
 */
#include "gameplay/hud/decimal_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace fivezones {
namespace {

// Rounds the shortest scientific form ("-d.ddde+XX") to one decimal, half away from zero.
std::string RoundScientific(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  const std::size_t e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e)) {
    if (c != '.') digits.push_back(c);
  }
  const int exponent = e == std::string_view::npos ? 0 : std::atoi(std::string(text.substr(e + 1)).c_str());
  // Digits before the point in `digits`, once zeros are put in front of a number below 1.
  int before_point = exponent + 1;
  // 0.45 arrives as "4.5e-01": digits "45" become "045", two are kept, and the dropped '5' rounds
  // them to "05", giving "0.5".
  if (before_point < 1) {
    digits.insert(0, static_cast<std::size_t>(1 - before_point), '0');
    before_point = 1;
  }
  const std::size_t keep = static_cast<std::size_t>(before_point) + 1;
  bool round_up = false;
  if (digits.size() > keep) {
    round_up = digits[keep] >= '5';
    digits.resize(keep);
  }
  // Fills up short values: 100 has the single digit "1" and becomes "1000", read as "100.0".
  digits.resize(keep, '0');
  for (std::size_t i = keep; round_up && i-- > 0;) {
    if (digits[i] == '9') {
      digits[i] = '0';
    } else {
      ++digits[i];
      round_up = false;
    }
  }
  // A carry left over means all kept digits were 9: 9.96 goes from "99" to "00", then "100",
  // giving "10.0".
  if (round_up) {
    digits.insert(digits.begin(), '1');
    ++before_point;
  }
  // Tested after rounding, so -0.04 loses its sign.
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  std::string out = negative && !zero ? "-" : "";
  out.append(digits, 0, static_cast<std::size_t>(before_point));
  out.push_back('.');
  out.push_back(digits.back());
  return out;
}

// T must stay the caller's type: 0.45f widened to double would have digits starting 0.4499 and
// show "0.4".
template <typename T>
std::string Format(T value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  if (result.ec != std::errc()) return "0.0";  // cannot happen with this buffer size
  return RoundScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

}  // namespace

std::string DecimalText::OneDecimal(float value) {
  return Format(value);
}

std::string DecimalText::OneDecimal(double value) {
  return Format(value);
}

}  // namespace fivezones
