/*
 * Reads a flavour's ad accounts from the build settings, accepts or refuses them as a set, and
 * picks one by weight. Load gets each account from ReadAccount, which builds the setting names,
 * checks the form of the values and parses the weight. One bad account discards the whole set, so
 * a successful Load returns kAccountCount accounts. Pick relies on the list not being empty.
 */
#include "services/ad_accounts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/base/log.h"
#include "platform/core/build_settings.h"

namespace fivezones {
namespace {

constexpr std::size_t kAppIdLength = 24;
constexpr std::size_t kAppSignatureLength = 40;
constexpr std::size_t kSdkKeyLength = 86;
// Weights written with a few decimals still add up to 1 within this.
constexpr float kWeightSumTolerance = 1e-4f;

bool IsHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsSdkKeyChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

bool HasForm(const std::string& value, std::size_t length, bool (*allowed)(char)) {
  return value.size() == length && std::all_of(value.begin(), value.end(), allowed);
}

// The parse ignores the locale and must use up the whole text: "0.7" passes, while " 0.7" and
// "0.7x" are refused.
std::optional<float> ParseWeight(const std::string& text) {
  float value = 0.0f;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The range test is negated so that NaN, which fails both comparisons, is refused as well.
  if (text.empty() || ec != std::errc() || ptr != end || !(value > 0.0f && value <= 1.0f))
    return std::nullopt;
  return value;
}

std::optional<AdAccount> ReadAccount(const engine::BuildSettings& settings, std::string_view flavour,
                                     int number) {
  auto get = [&](std::string_view field) {
    return settings.get_string(AdAccounts::SettingName(flavour, number, field));
  };
  AdAccount account;
  account.label = get("label");
  account.network_a_app_id = get("network_a_app_id");
  account.network_a_app_signature = get("network_a_app_signature");
  account.network_b_sdk_key = get("network_b_sdk_key");
  const std::optional<float> weight = ParseWeight(get("weight"));
  if (account.label.empty() || !weight || !HasForm(account.network_a_app_id, kAppIdLength, IsHex) ||
      !HasForm(account.network_a_app_signature, kAppSignatureLength, IsHex) ||
      !HasForm(account.network_b_sdk_key, kSdkKeyLength, IsSdkKeyChar)) {
    return std::nullopt;
  }
  account.weight = *weight;
  return account;
}

}  // namespace

// For example, flavour "amazon", number 2 and field "weight" give "ads_amazon_account2_weight".
std::string AdAccounts::SettingName(std::string_view flavour, int number, std::string_view field) {
  std::string name = "ads_";
  name += flavour;
  name += "_account";
  name += std::to_string(number);
  name += '_';
  name += field;
  return name;
}

std::optional<AdAccounts> AdAccounts::Load(const engine::BuildSettings& settings, std::string_view flavour) {
  AdAccounts loaded;
  float weight_sum = 0.0f;
  for (int number = 1; number <= kAccountCount; ++number) {
    std::optional<AdAccount> account = ReadAccount(settings, flavour, number);
    if (!account) {
      // Drops any account already accepted, so the empty test below catches a failure at either
      // number.
      loaded.accounts_.clear();
      break;
    }
    weight_sum += account->weight;
    loaded.accounts_.push_back(std::move(*account));
  }
  // Weights 0.7 and 0.3 pass; 0.7 and 0.2 miss the sum by 0.1 and are refused.
  if (loaded.accounts_.empty() || std::fabs(weight_sum - 1.0f) > kWeightSumTolerance) {
    // Which value is wrong stays unsaid: the values are secrets, and the flavour's settings are few.
    engine::log::warn("ADS not set up: the {} ad accounts of the build settings are missing or malformed",
                      flavour);
    return std::nullopt;
  }
  return loaded;
}

const AdAccount& AdAccounts::Pick(float r) const {
  float reach = 0.0f;
  for (auto it = accounts_.rbegin(); it != accounts_.rend(); ++it) {
    reach += it->weight;
    if (r <= reach) return *it;
  }
  // Rounding can leave the summed weights slightly below 1, so a draw close to 1 may get past
  // every account; the first one then takes it.
  return accounts_.front();
}

}  // namespace fivezones
