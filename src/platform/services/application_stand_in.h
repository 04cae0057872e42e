#pragma once

#include <filesystem>
#include <string>

#include "platform/services/application.h"
#include "platform/services/service_call_log.h"

namespace engine {

// The host application for desktop runs and tests: records URL opens and quits without acting on
// them beyond the quit flag. The data folder defaults to the working directory (".").
class ApplicationStandIn : public Application {
 public:
  void open_url(const std::string& url) override;
  void quit() override;
  bool quit_requested() const override { return quit_requested_; }
  bool is_editor() const override { return editor_; }
  const std::filesystem::path& data_folder() const override { return data_folder_; }
  void set_data_folder(const std::filesystem::path& path) override;

  void set_editor(bool editor) { editor_ = editor; }
  const ServiceCallLog& call_log() const { return calls_; }
  void clear_calls() { calls_.clear(); }

 private:
  ServiceCallLog calls_;
  bool quit_requested_ = false;
  bool editor_ = false;
  std::filesystem::path data_folder_ = ".";
};

}  // namespace engine
