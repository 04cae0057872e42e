// The services the shipped map carries: the more-apps button with the build's store pages as its
// links, hidden until the fourth visit past the first zone; the review prompt asked at every visit;
// the preload of pictures the build has; the screenshot tool that outlives every scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/game_model.h"
#include "platform/core/content_library.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/services/application_stand_in.h"
#include "platform/services/review_prompt_stand_in.h"
#include "platform/services/services.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_image.h"
#include "services/more_apps_button.h"
#include "services/preload_stuff.h"
#include "services/screen_shot_maker.h"
#include "services/service_links.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

class MapServices : public GameFixture {
 protected:
  // The assertion is fatal only to this helper: when the scene fails to load, the calling test
  // still runs on to its own checks.
  void VisitMap() {
    world().load_scene("Map");
    world().run_frames(2);
    ASSERT_EQ(world().active_scene_name(), "Map");
  }
  MoreAppsButton* Button() { return MoreAppsButton::Instance.get(); }
  int ObjectsNamed(const std::string& name) {
    int count = 0;
    // A destroyed object can still be in the world's list, so it is skipped and only living ones
    // count.
    for (const auto& object : world().objects())
      if (object->name() == name && !object->is_destroyed()) ++count;
    return count;
  }
};

TEST_F(MapServices, TheMoreAppsButtonPromotesTheBuildsStorePagesWithPicturesItHas) {
  VisitMap();
  ASSERT_EQ(world().content_error_count(), 0);
  MoreAppsButton* button = Button();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->object().path(), "MapUI/MoreApps");
  const engine::BuildSettings& settings = world().build_settings();
  // The order matters as well as the content: the link made with false comes first and the one
  // with true second, and the chosen promo index picks from this list.
  EXPECT_EQ(button->_urls, (std::vector<std::string>{ServiceLinks::StoreLink(settings, false),
                                                     ServiceLinks::StoreLink(settings, true)}));
  ASSERT_EQ(button->_sprites.size(), 2U);
  for (const std::string& sprite : button->_sprites)
    EXPECT_TRUE(world().content().has_sprite(sprite)) << sprite;
}

TEST_F(MapServices, TheMoreAppsButtonShowsFromTheFourthVisitPastTheFirstZoneAndOpensItsLink) {
  // Zone indices start at 0, so 1 is past the first zone. Without this the button would stay
  // hidden on the fourth visit too.
  GameModel::SetLastPlayedZone(1);
  for (int visit = 1; visit <= 3; ++visit) {
    VisitMap();
    EXPECT_FALSE(Button()->object().active_self()) << "visit " << visit;
  }
  VisitMap();
  MoreAppsButton* button = Button();
  ASSERT_TRUE(button->object().active_self());
  // Either promo may be chosen, so the test reads the index and holds the picture and the opened
  // link to it. A negative index becomes a huge unsigned value, so the check below stops both -1
  // and 2 before they index the lists.
  const std::size_t chosen = static_cast<std::size_t>(button->ChosenPromoIndex());
  ASSERT_LT(chosen, 2U);
  EXPECT_EQ(button->object().get_component<engine::UiImage>()->sprite(), button->_sprites[chosen]);

  engine::ApplicationStandIn& application = *world().services().application_stand_in();
  ASSERT_TRUE(engine::ui::press(world(), "MoreApps"));
  world().run_frames(1);
  EXPECT_EQ(application.call_log().count("open_url"), 1);
  EXPECT_EQ(application.call_log().last_args("open_url"), std::vector<std::string>{button->_urls[chosen]});
  EXPECT_EQ(EventsNamed("OnPressMoreApps"), 1);
}

TEST_F(MapServices, InTheFirstZoneTheMoreAppsButtonNeverShows) {
  // Five visits go past the fourth, where the button appears once a later zone was played, so the
  // visit count alone is shown not to be enough.
  for (int visit = 1; visit <= 5; ++visit) {
    VisitMap();
    EXPECT_FALSE(Button()->object().active_self()) << "visit " << visit;
  }
}

TEST_F(MapServices, EveryVisitAsksForAReview) {
  engine::ReviewPromptStandIn& prompt = *world().services().review_prompt_stand_in();
  for (int visit = 1; visit <= 2; ++visit) {
    VisitMap();
    // The log adds up over the visits: 1 after the first and 2 after the second, so a visit asks
    // exactly once.
    EXPECT_EQ(prompt.call_log().count("ask_for_review"), visit);
  }
}

TEST_F(MapServices, ThePreloadHoldsPicturesTheBuildHas) {
  VisitMap();
  const PreloadStuff* preload = world().find_first<PreloadStuff>();
  ASSERT_NE(preload, nullptr);
  EXPECT_EQ(preload->object().name(), "Preload");
  // An empty list would let the loop below pass without checking a picture.
  ASSERT_FALSE(preload->_textures.empty());
  for (const std::string& texture : preload->_textures)
    EXPECT_TRUE(world().content().has_sprite(texture)) << texture;
}

TEST_F(MapServices, TheScreenshotToolOutlivesEverySceneAndEachVisitAddsOne) {
  VisitMap();
  EXPECT_EQ(ObjectsNamed("ScreenShots"), 1);
  world().load_scene("Menu");
  world().run_frames(2);
  EXPECT_EQ(ObjectsNamed("ScreenShots"), 1);
  ASSERT_NE(world().find_object("ScreenShots")->get_component<ScreenShotMaker>(), nullptr);
  VisitMap();
  // The first visit's tool is still alive and the second load of the map brings its own, 1 + 1 =
  // 2.
  EXPECT_EQ(ObjectsNamed("ScreenShots"), 2);
}

}  // namespace
}  // namespace fivezones::testing
