/*
 * Records the calls and keeps their results in plain members; once quit raises its flag, nothing
 * in the class lowers it again.
 */
#include "platform/services/application_stand_in.h"

#include "platform/base/log.h"

namespace engine {

void ApplicationStandIn::open_url(const std::string& url) {
  calls_.record("open_url", {url});
  log::debug("application: open url {}", url);
}

void ApplicationStandIn::quit() {
  calls_.record("quit");
  quit_requested_ = true;
}

void ApplicationStandIn::set_data_folder(const std::filesystem::path& path) {
  calls_.record("set_data_folder", {path.string()});
  data_folder_ = path;
}

}  // namespace engine
