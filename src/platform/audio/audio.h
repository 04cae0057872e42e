#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/ref.h"
#include "platform/core/world_system.h"

namespace engine {

class AudioSource;
class World;

// The world's audio: the listener's master volume, the clip table, the enabled sources (advanced in
// the animate step) and a journal of what was played, which tests and tools read.
//
// The clip table comes from content/audio/clips.json, an object of clip name -> length in seconds
// ({"Shot": 0.4, "Theme": 92.5}); code can add clips too. A missing file is an empty table.
class Audio : public WorldSystem {
 public:
  // One start of a sound.
  struct Play {
    std::string clip;
    // The path of the object whose source played it.
    std::string object;
    bool one_shot = false;
    // Source volume x one-shot scale x master volume, 0 when muted; at the moment of the start.
    float volume = 0.0f;
  };
  // The journal keeps the latest plays up to this many; counts cover every play.
  static constexpr std::size_t journal_limit = 256;
  static constexpr std::string_view clip_table_path = "audio/clips.json";

  explicit Audio(World& world) : world_(world) {}

  // 0..1, scales every source; values outside are clamped.
  float master_volume() const { return master_volume_; }
  void set_master_volume(float volume);

  // The clip of that name from the table; an unknown name is logged once and gives a clip of
  // length 0 (which plays nothing).
  AudioClip clip(std::string_view name);
  bool has_clip(std::string_view name);
  // Adds or replaces a clip of the table.
  void add_clip(const AudioClip& clip);

  // The latest plays, oldest first (at most journal_limit).
  const std::vector<Play>& plays() const { return plays_; }
  // How many times a clip was started since the last clear, one-shots included.
  int play_count(std::string_view clip) const;
  int total_play_count() const { return total_plays_; }
  void clear_plays();

  // The enabled sources on active objects, for a front end that mixes them.
  std::vector<AudioSource*> sources() const;

  void on_animate(float dt, float unscaled_dt) override;

 private:
  friend class AudioSource;

  void add_source(AudioSource& source);
  void remove_source(AudioSource& source);
  void record(const AudioSource& source, const AudioClip& clip, bool one_shot, float volume);
  void load_clip_table();

  World& world_;
  float master_volume_ = 1.0f;
  bool table_loaded_ = false;
  std::map<std::string, float, std::less<>> clip_lengths_;
  std::vector<std::string> reported_unknown_;
  std::vector<Ref<AudioSource>> sources_;
  std::vector<Play> plays_;
  std::map<std::string, int, std::less<>> play_counts_;
  int total_plays_ = 0;
};

}  // namespace engine
