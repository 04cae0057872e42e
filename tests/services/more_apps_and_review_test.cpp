// The more-apps button over process starts, the last played zone and uneven content lists, its
// press, and the review prompt's arguments in both store flavours.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "model/analytics_startup.h"
#include "model/game_model.h"
#include "platform/core/world.h"
#include "platform/services/application_stand_in.h"
#include "platform/services/review_prompt_stand_in.h"
#include "platform/services/services.h"
#include "platform/ui/ui_image.h"
#include "services/more_apps_button.h"
#include "services/review.h"
#include "support/engine/env_var.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

// One shape of the button's content. The sprites and urls are raw JSON arrays, pasted into the
// scene text as they are.
struct PromoLists {
  const char* label;
  const char* sprites;
  const char* urls;
  // Pictures that have a link.
  int promos;
};

// GoogleTest finds this function through the argument's namespace and uses it to print a
// parameter; without it the struct would appear as raw bytes.
void PrintTo(const PromoLists& lists, std::ostream* out) {
  *out << lists.label;
}

// Pictures and links pair up by index, so promos is the length of the shorter list: three pictures
// with one link make 1.
constexpr PromoLists kEven{"even", R"(["AppA", "AppB"])", R"(["store://a", "store://b"])", 2};
constexpr PromoLists kFewerLinks{"fewer links", R"(["AppA", "AppB", "AppC"])", R"(["store://a"])", 1};
constexpr PromoLists kFewerPictures{"fewer pictures", R"(["AppA"])", R"(["store://a", "store://b"])", 1};
constexpr PromoLists kEmpty{"empty", "[]", "[]", 0};

class MoreApps : public GameFixture {
 protected:
  // One more start of a button in this process: a fresh button object, started.
  MoreAppsButton& StartButton(const PromoLists& lists) {
    // The object names itself as both the button object and the image, so the component shows or
    // hides the very object it sits on.
    const std::string scene = std::string(R"({"objects": [{"name": "MoreApps", "components": [
        {"type": "Image"},
        {"type": "MoreAppsButton", "_buttonGO": "MoreApps", "_image": "MoreApps", "_sprites": )") +
                              lists.sprites + R"(, "_urls": )" + lists.urls + "}]}]}";
    std::vector<engine::SceneObject*> roots;
    EXPECT_TRUE(world().load_objects(scene, "more apps", &roots));
    EXPECT_EQ(world().content_error_count(), 0);
    world().tick();
    // Taken from the loaded roots and not by name, because earlier starts leave objects of the
    // same name in the world.
    return *roots.front()->get_component<MoreAppsButton>();
  }
  engine::ApplicationStandIn& application() { return *world().services().application_stand_in(); }
};

class MoreAppsStarts : public MoreApps,
                       public ::testing::WithParamInterface<std::tuple<int, int, PromoLists>> {};

TEST_P(MoreAppsStarts, ShownFromTheFourthStartPastTheFirstZoneWithAPictureThatHasALink) {
  const auto [zone, starts, lists] = GetParam();
  GameModel::SetLastPlayedZone(zone);
  MoreAppsButton* button = nullptr;
  // Only the last button is kept, as Instance must point to the newest one while the static
  // counter has counted them all.
  for (int i = 0; i < starts; ++i)
    button = &StartButton(lists);

  // In zone 0 the button stays hidden after any number of starts. In zone 1 it is hidden for
  // starts 1 to 3 and shown at 4, unless no picture has a link.
  const bool shown = zone >= 1 && starts > 3 && lists.promos > 0;
  EXPECT_EQ(button->object().active_self(), shown);
  EXPECT_EQ(MoreAppsButton::LevelLoadCounter(), starts);
  EXPECT_EQ(MoreAppsButton::Instance.get(), button);
  if (!shown) return;
  ASSERT_LT(button->ChosenPromoIndex(), lists.promos);
  const std::string sprite = button->object().get_component<engine::UiImage>()->sprite();
  EXPECT_EQ(sprite, "App" + std::string(1, static_cast<char>('A' + button->ChosenPromoIndex())));

  AnalyticsStartup::Init();
  button->OnPressMoreApps();
  EXPECT_EQ(EventsNamed("OnPressMoreApps"), 1);
  EXPECT_EQ(application().call_log().last_args("open_url"),
            std::vector<std::string>{"store://" +
                                     std::string(1, static_cast<char>('a' + button->ChosenPromoIndex()))});
}

// Two zones, four start counts and four lists make 32 cases. Only three of them, zone 1 with four
// starts and a list that has a promo, get as far as the press.
INSTANTIATE_TEST_SUITE_P(ZonesStartsAndLists, MoreAppsStarts,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Values(1, 2, 3, 4),
                                            ::testing::Values(kEven, kFewerLinks, kFewerPictures, kEmpty)));

TEST_F(MoreApps, EveryPictureIsDrawnOverManyStartsAndASingleOneAlways) {
  GameModel::SetLastPlayedZone(2);
  std::vector<int> drawn(2, 0);
  for (int i = 0; i < 40; ++i) {
    MoreAppsButton& button = StartButton(kEven);
    // The first three starts show nothing, so 37 of the 40 are tallied. The index must be 0 or 1
    // to stay inside drawn.
    if (i >= 3) ++drawn[static_cast<std::size_t>(button.ChosenPromoIndex())];
  }
  EXPECT_GT(drawn[0], 0);
  EXPECT_GT(drawn[1], 0);
  // The counter is far past three by now, so these buttons do choose, and a single pair leaves
  // only index 0.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(StartButton(kFewerPictures).ChosenPromoIndex(), 0);
}

TEST_F(MoreApps, APressWithoutALinkOpensNothingAndTheInstanceGoesWithItsObject) {
  MoreAppsButton& button = StartButton(kEmpty);
  // Called directly, since the button is hidden without a promo; the method itself has to cope
  // with nothing being chosen.
  button.OnPressMoreApps();
  EXPECT_EQ(application().call_log().count("open_url"), 0);
  world().destroy(&button.object());
  world().tick();
  EXPECT_EQ(MoreAppsButton::Instance.get(), nullptr);
}

class ReviewPrompt : public GameFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(ReviewPrompt, EveryStartAsksWithTheFlavoursMessageAndThePlatformStore) {
  const bool amazon = GetParam();
  std::optional<EnvVar> flavour;
  if (amazon) flavour.emplace("FIVEZONES_IS_AMAZON_BUILD", "1");
  // The call log keeps arguments as text, so numbers and the flag are compared as strings. Only
  // the message differs between the flavours.
  const std::vector<std::string> expected = {
      "2",
      "1",
      "1",
      "Hello!",
      amazon ? "If you enjoyed this game please review in Amazon- I will add more levels :)"
             : "If you enjoyed this game please review in Google Play- I will add more levels :)",
      engine::ServiceCallLog::bool_text(false)};
  engine::ReviewPromptStandIn& prompt = *world().services().review_prompt_stand_in();
  // The count rises with each start, 1 then 2, so nothing in the process limits the prompt to one
  // request.
  for (int start = 1; start <= 2; ++start) {
    ASSERT_TRUE(world().load_objects(
        R"({"objects": [{"name": "Review", "components": [{"type": "Review"}]}]})", "review"));
    world().tick();
    EXPECT_EQ(prompt.call_log().count("ask_for_review"), start);
    EXPECT_EQ(prompt.call_log().last_args("ask_for_review"), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Flavours, ReviewPrompt, ::testing::Bool());

}  // namespace
}  // namespace fivezones::testing
