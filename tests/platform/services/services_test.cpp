#include "platform/services/services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/services/ad_network_a_stand_in.h"
#include "platform/services/ad_network_b_stand_in.h"
#include "platform/services/analytics_stand_in.h"
#include "platform/services/application_stand_in.h"
#include "platform/services/review_prompt_stand_in.h"
#include "platform/services/usage_tracking_stand_in.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// The log_event overloads differ in their argument lists alone; an expectation with a string and a
// bool binds to the timed one.
class MockAnalytics : public AnalyticsService {
 public:
  MOCK_METHOD(void, start, (const std::string& key, bool logging_enabled), (override));
  MOCK_METHOD(void, log_event, (const std::string& name), (override));
  MOCK_METHOD(void, log_event, (const std::string& name, bool timed), (override));
  MOCK_METHOD(void, log_event,
              ((const std::string& name), (const std::map<std::string, std::string>& params)), (override));
  MOCK_METHOD(void, end_timed_event, (const std::string& name), (override));
  MOCK_METHOD(void, set_logging_enabled, (bool enabled), (override));
};

TEST(Services, CallsThroughTheInterfacesReachTheStandIns) {
  Services services;
  // ASSERT ends the test on a null pointer, because most of these accessors are dereferenced
  // further down.
  ASSERT_NE(services.analytics_stand_in(), nullptr);
  ASSERT_NE(services.ad_network_a_stand_in(), nullptr);
  ASSERT_NE(services.ad_network_b_stand_in(), nullptr);
  ASSERT_NE(services.usage_tracking_stand_in(), nullptr);
  ASSERT_NE(services.review_prompt_stand_in(), nullptr);
  ASSERT_NE(services.application_stand_in(), nullptr);
  services.analytics().log_event("level_start");
  services.ad_network_a().cache_interstitial("level_end");
  services.ad_network_b().set_user_consent("true");
  services.usage_tracking().set_limit_user_tracking(true);
  services.review_prompt().ask_for_review(3, 48, 72, "Enjoying the game?", "Rate it!", false);
  services.application().quit();

  EXPECT_EQ(services.analytics_stand_in()->call_log().count("log_event"), 1);
  EXPECT_TRUE(services.ad_network_a_stand_in()->has_interstitial("level_end"));
  EXPECT_EQ(services.ad_network_b_stand_in()->user_consent(), "true");
  EXPECT_TRUE(services.usage_tracking().limit_user_tracking());
  // Arguments are recorded as text in call order, so the number 3 reads back as "3" and the bool
  // as "false".
  EXPECT_THAT(services.review_prompt_stand_in()->call_log().last_args("ask_for_review"),
              ElementsAre("3", "48", "72", "Enjoying the game?", "Rate it!", "false"));
  EXPECT_TRUE(services.application().quit_requested());
  EXPECT_FALSE(services.application().is_editor());
}

TEST(Services, InjectedImplementationReplacesTheStandIn) {
  Services services;
  auto mock = std::make_unique<MockAnalytics>();
  // The expectation must be set while the test still holds the mock. It is verified when the mock
  // is destroyed along with the container.
  EXPECT_CALL(*mock, log_event("level_start", true));
  services.set_analytics(std::move(mock));

  services.analytics().log_event("level_start", true);
  EXPECT_EQ(services.analytics_stand_in(), nullptr);
  EXPECT_NE(services.ad_network_a_stand_in(), nullptr);

  // A new stand-in is found again by the typed accessor.
  auto fresh = std::make_unique<ApplicationStandIn>();
  // Taken before the move empties `fresh`, so that the object's identity can be compared later.
  ApplicationStandIn* raw = fresh.get();
  // Quitting on the old object first means that a false result below can come only from the new
  // one.
  services.application().quit();
  services.set_application(std::move(fresh));
  EXPECT_EQ(services.application_stand_in(), raw);
  EXPECT_FALSE(services.application().quit_requested());
}

}  // namespace
}  // namespace engine
