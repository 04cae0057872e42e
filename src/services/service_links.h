#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {
class BuildSettings;
}

namespace fivezones {

// The web pages the game opens, from the build settings: the privacy pages the consent screen links to
// and the game's own store page of each flavour. Only https links are opened.
class ServiceLinks {
 public:
  ServiceLinks() = delete;

  static constexpr std::string_view kPrivacyMaker = "privacy_link_maker";
  static constexpr std::string_view kPrivacyAnalytics = "privacy_link_analytics";
  static constexpr std::string_view kPrivacyGoogle = "privacy_link_google";
  static constexpr std::string_view kPrivacyAdNetworkA = "privacy_link_ad_network_a";
  static constexpr std::string_view kPrivacyAdNetworkB = "privacy_link_ad_network_b";
  static constexpr std::string_view kPrivacyAdNetworkC = "privacy_link_ad_network_c";
  static constexpr std::string_view kPrivacyAdNetworkD = "privacy_link_ad_network_d";
  static constexpr std::string_view kStoreGooglePlay = "store_link_google_play";
  static constexpr std::string_view kStoreAmazon = "store_link_amazon";
  static constexpr std::array<std::string_view, 9> kAll = {
      kPrivacyMaker,      kPrivacyAnalytics,  kPrivacyGoogle,   kPrivacyAdNetworkA, kPrivacyAdNetworkB,
      kPrivacyAdNetworkC, kPrivacyAdNetworkD, kStoreGooglePlay, kStoreAmazon};

  // "https://" followed by a host and no blank or control character.
  static bool IsHttpsLink(std::string_view link);
  // The link under `setting`, or empty with a warning naming the setting when it is missing or not
  // an https link.
  static std::string Get(const engine::BuildSettings& settings, std::string_view setting);
  // The game's store page of the build's flavour.
  static std::string StoreLink(const engine::BuildSettings& settings, bool amazon) {
    return Get(settings, amazon ? kStoreAmazon : kStoreGooglePlay);
  }
};

}  // namespace fivezones
