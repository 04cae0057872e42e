/*
 * Keeps a world's clip lengths, its list of enabled sources and a journal of started sounds.
 * Sources join and leave as they are enabled and disabled, on_animate moves them on each frame,
 * and they call record() when a sound starts. The clip table is read from content on first use, so
 * the calls that look up or add clips go through load_clip_table() first.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <filesystem>

#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/core/content_library.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace engine {

void Audio::set_master_volume(float volume) {
  master_volume_ = std::clamp(volume, 0.0f, 1.0f);
}

AudioClip Audio::clip(std::string_view name) {
  load_clip_table();
  if (auto it = clip_lengths_.find(name); it != clip_lengths_.end()) return {it->first, it->second};
  // Remembering the name keeps a sound requested every frame from flooding the log. An empty name
  // gives the same zero-length clip silently.
  if (!name.empty() &&
      std::find(reported_unknown_.begin(), reported_unknown_.end(), name) == reported_unknown_.end()) {
    reported_unknown_.emplace_back(name);
    log::warn("audio: unknown clip \"{}\" (not in {}); it plays nothing", name, clip_table_path);
  }
  return {std::string(name), 0.0f};
}

bool Audio::has_clip(std::string_view name) {
  load_clip_table();
  return clip_lengths_.find(name) != clip_lengths_.end();
}

void Audio::add_clip(const AudioClip& clip) {
  // Loading first lets the added clip override a content entry of the same name; a later load
  // would overwrite it.
  load_clip_table();
  clip_lengths_[clip.name] = std::max(clip.length, 0.0f);
}

int Audio::play_count(std::string_view clip) const {
  auto it = play_counts_.find(clip);
  return it == play_counts_.end() ? 0 : it->second;
}

void Audio::clear_plays() {
  plays_.clear();
  play_counts_.clear();
  total_plays_ = 0;
}

std::vector<AudioSource*> Audio::sources() const {
  std::vector<AudioSource*> found;
  for (const auto& ref : sources_) {
    if (AudioSource* source = ref.get()) found.push_back(source);
  }
  return found;
}

void Audio::on_animate(float dt, float unscaled_dt) {
  // A source destroyed this frame reads empty already; drop it before its memory goes.
  std::erase_if(sources_, [](const Ref<AudioSource>& ref) { return ref.empty(); });
  // Copy: a source never joins or leaves while advancing, but stay safe if one day it does.
  const std::vector<Ref<AudioSource>> current = sources_;
  for (const auto& ref : current) {
    // A source that ignores the time scale gets the unscaled delta, so it keeps running when
    // scaled time stands still.
    if (AudioSource* source = ref.get()) source->advance(source->ignore_time_scale() ? unscaled_dt : dt);
  }
}

void Audio::add_source(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.emplace_back(&source);
}

void Audio::remove_source(AudioSource& source) {
  std::erase_if(sources_, [&source](const Ref<AudioSource>& ref) { return ref.empty() || ref == &source; });
}

void Audio::record(const AudioSource& source, const AudioClip& clip, bool one_shot, float volume) {
  // Only the journal drops its oldest entry: after 300 plays it holds 256, while the total reads
  // 300.
  if (plays_.size() >= journal_limit) plays_.erase(plays_.begin());
  plays_.push_back({clip.name, source.object().path(), one_shot, volume});
  ++play_counts_[clip.name];
  ++total_plays_;
}

void Audio::load_clip_table() {
  if (table_loaded_) return;
  // Set before reading, so a missing or malformed file is tried, and reported, only once.
  table_loaded_ = true;
  std::error_code ec;
  if (!std::filesystem::exists(world_.content().root() / clip_table_path, ec)) return;
  const nlohmann::json* table = world_.content().data(clip_table_path);
  if (!table) return;  // the library has logged why
  if (!table->is_object()) {
    log::warn("audio: {} must be an object of clip name -> length in seconds", clip_table_path);
    return;
  }
  for (const auto& [name, length] : table->items()) {
    // The type test must come first, since get<float>() throws on a value such as a string. A bad
    // entry is skipped and the others still load.
    if (!length.is_number() || length.get<float>() < 0.0f) {
      log::warn("audio: {}: clip \"{}\": expected a length in seconds (0 or more)", clip_table_path, name);
      continue;
    }
    clip_lengths_[name] = length.get<float>();
  }
}

}  // namespace engine
