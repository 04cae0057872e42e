/*
 * Reads page links from the build settings and passes on only those that IsHttpsLink accepts, so
 * callers need only test for an empty string.
 */
#include "services/service_links.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/core/build_settings.h"

namespace fivezones {

bool ServiceLinks::IsHttpsLink(std::string_view link) {
  constexpr std::string_view kScheme = "https://";
  if (!link.starts_with(kScheme) || link.size() == kScheme.size() || link[kScheme.size()] == '/')
    return false;
  // Without the cast, bytes above 127 would be negative where char is signed and would count as
  // blanks.
  return std::none_of(link.begin(), link.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

std::string ServiceLinks::Get(const engine::BuildSettings& settings, std::string_view setting) {
  std::string link = settings.get_string(setting);
  if (IsHttpsLink(link)) return link;
  engine::log::warn("build setting '{}' is {}; the page is not opened", setting,
                    link.empty() ? "missing" : "not an https link");
  return {};
}

}  // namespace fivezones
