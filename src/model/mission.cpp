/*
 * Keeps a mission's progress as two integer flags in the settings store, under keys built from its
 * id at construction; the setters can be const because they change the store, not the record.
 */
#include "model/mission.h"

#include <utility>

#include "model/analytics_startup.h"
#include "model/game_world.h"
#include "platform/services/settings_store.h"

namespace fivezones {
namespace {

// Stored booleans are the integer 1 or 0; anything but 1 reads as false.
bool ReadStoredFlag(std::string_view key) {
  return GameWorld::Settings().get_int(key, 0) == 1;
}

}  // namespace

Mission::Mission(std::string id, std::int32_t required_completed, MissionObjective objective,
                 std::vector<EnemyType> enemy_types)
    : Mission(std::move(id), required_completed, objective, std::string(), std::move(enemy_types)) {}

// The keys are built from the member Id, not from the moved-from parameter, which relies on Id
// being declared before them in the class.
Mission::Mission(std::string id, std::int32_t required_completed, MissionObjective objective,
                 std::string icon_name, std::vector<EnemyType> enemy_types)
    : RequiredCompleted(required_completed),
      Id(std::move(id)),
      Objective(objective),
      IconName(std::move(icon_name)),
      EnemyTypes(std::move(enemy_types)),
      complete_key_(Id + std::string(CompleteKey)),
      log_complete_key_(std::string(LogCompleteKey) + Id) {}

bool Mission::IsCompleted() const {
  return ReadStoredFlag(complete_key_);
}

void Mission::SetCompleted(bool value) const {
  GameWorld::Settings().set_int(complete_key_, value ? 1 : 0);
}

void Mission::LogCompletedOnce() const {
  if (ReadStoredFlag(log_complete_key_)) return;
  AnalyticsStartup::LogEvent("Completed " + Id);
  // Set after the send, so a process that ends in between may send the event again but does not
  // lose it.
  GameWorld::Settings().set_int(log_complete_key_, 1);
}

}  // namespace fivezones
