#pragma once

#include <string_view>

#include "platform/core/component.h"

namespace fivezones {

// Hands the store's review prompt its schedule and texts at every start; the prompt itself decides
// when its dialog opens.
class Review : public engine::Component {
 public:
  static constexpr int kLaunchesBeforeFirst = 2;
  static constexpr int kHoursBeforeFirst = 1;
  static constexpr int kHoursBetween = 1;
  static constexpr std::string_view kTitle = "Hello!";
  static constexpr std::string_view kGooglePlayMessage =
      "If you enjoyed this game please review in Google Play- I will add more levels :)";
  static constexpr std::string_view kAmazonMessage =
      "If you enjoyed this game please review in Amazon- I will add more levels :)";

  void on_start() override;
};

}  // namespace fivezones
