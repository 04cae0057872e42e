#pragma once

#include <filesystem>
#include <string>

namespace engine {

// What the game asks of the host application: links, quitting, where to keep its data.
class Application {
 public:
  virtual ~Application() = default;

  virtual void open_url(const std::string& url) = 0;
  // Asks the host to end the program after the current frame.
  virtual void quit() = 0;
  virtual bool quit_requested() const = 0;
  // True when running inside the content editor rather than as the game.
  virtual bool is_editor() const = 0;
  // The writable folder for saves and settings.
  virtual const std::filesystem::path& data_folder() const = 0;
  virtual void set_data_folder(const std::filesystem::path& path) = 0;
};

}  // namespace engine
