#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fivezones::fuzz {

// A content folder of the fuzz run's own that mirrors the game's real content (its files linked, not
// copied) and holds one more scene, "Fuzz" (scenes/Fuzz.json, first in the build's scene list), and
// one more template, "Fuzz" (templates/Fuzz.json), whose bytes each input replaces. Made once per
// process, removed when it ends.
class FuzzContent {
 public:
  static const FuzzContent& instance();

  const std::filesystem::path& root() const { return root_; }
  // Replaces the bytes of the file at `relative` under the root.
  void write(std::string_view relative, const std::uint8_t* data, std::size_t size) const;

  FuzzContent(const FuzzContent&) = delete;
  FuzzContent& operator=(const FuzzContent&) = delete;

 private:
  FuzzContent();
  ~FuzzContent();

  std::filesystem::path root_;
};

}  // namespace fivezones::fuzz
