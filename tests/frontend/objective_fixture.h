#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/game_model.h"
#include "model/mission.h"
#include "model/mission_database.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {

// A fresh play state with the mission database built, and missions found by their id.
class ObjectiveFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    MissionDatabase::Init();
    GameModel::ResetPlayState();
  }

  // The mission "z_i" of the database; fails the test when there is none.
  static const Mission* MissionById(const std::string& id) {
    const Mission* mission = nullptr;
    if (id.size() == 3 && id[1] == '_') mission = MissionDatabase::GetMission(id[0] - '0', id[2] - '0');
    EXPECT_NE(mission, nullptr) << id;
    if (mission) {
      EXPECT_EQ(mission->Id, id);
    }
    return mission;
  }
};

}  // namespace fivezones::testing
