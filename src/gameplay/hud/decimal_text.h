#pragma once

#include <string>

namespace fivezones {

// The game's displayed decimals ("#0.0"): exactly one digit after a '.' (whatever the locale), at
// least one before it. Rounds half away from zero on the value's shortest decimal form, so what a
// player would read as 0.45 shows 0.5 even though the float is a little below it. A value that
// rounds to zero shows "0.0" without a sign; non-finite values show "NaN", "Infinity", "-Infinity".
class DecimalText {
 public:
  DecimalText() = delete;

  // The shortest float form decides: for the game's float fields (time survived, best time).
  static std::string OneDecimal(float value);
  // The shortest double form decides.
  static std::string OneDecimal(double value);
};

}  // namespace fivezones
