#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class BuildSettings;
}

namespace fivezones {

// One publisher account of a store flavour. The app id, signature and SDK key are secrets: they go to
// the ad SDKs and nowhere else (no log line, no event).
struct AdAccount {
  // Log label ("Halvessa GooglePlay"); not a secret.
  std::string label;
  // Chance of being drawn at set-up, 0..1; the weights of a flavour add up to 1.
  float weight = 0.0f;
  // Ad network A: 24 hexadecimal digits.
  std::string network_a_app_id;
  // Ad network A: 40 hexadecimal digits.
  std::string network_a_app_signature;
  // Ad network B: 86 letters, digits and hyphens.
  std::string network_b_sdk_key;
};

// The ad accounts of one store flavour from the build settings, under
//   "ads_<flavour>_account<N>_label" / "_weight" / "_network_a_app_id" / "_network_a_app_signature" /
//   "_network_b_sdk_key"
// for N = 1, 2 and flavour "google_play" or "amazon".
class AdAccounts {
 public:
  static constexpr int kAccountCount = 2;
  static constexpr std::string_view kGooglePlayFlavour = "google_play";
  static constexpr std::string_view kAmazonFlavour = "amazon";

  // The flavour's accounts when every value is present and of its form and the weights add up to 1;
  // otherwise none, and one warning that names the flavour only (never a key or value).
  static std::optional<AdAccounts> Load(const engine::BuildSettings& settings, std::string_view flavour);

  // The account a uniform draw r in [0, 1] selects: walking from the last account to the first, the
  // first whose weight, added to those after it, reaches r; with weights 0.7 and 0.3, r <= 0.3 selects
  // the second account and anything above it the first.
  const AdAccount& Pick(float r) const;
  const std::vector<AdAccount>& Accounts() const { return accounts_; }

  // The setting name of one field of account `number` (1-based).
  static std::string SettingName(std::string_view flavour, int number, std::string_view field);

 private:
  std::vector<AdAccount> accounts_;
};

}  // namespace fivezones
