/*
 * Checks an ad service that holds preloaded interstitials without a location and records the calls
 * made to it. A show counts only if an ad is ready, and consent is passed and kept as text.
 */
#include "platform/services/ad_network_b_stand_in.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/log_capture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(AdNetworkBStandIn, RecordsEveryCallWithItsArguments) {
  AdNetworkBStandIn ads;
  ads.set_user_consent("false");
  ads.set_sdk_key("sdk-key-xyz");
  ads.initialise();
  ads.preload_interstitial();
  ads.has_interstitial();
  ads.show_interstitial();

  const ServiceCallLog& log = ads.call_log();
  EXPECT_THAT(log.methods(), ElementsAre("set_user_consent", "set_sdk_key", "initialise",
                                         "preload_interstitial", "has_interstitial", "show_interstitial"));
  EXPECT_THAT(log.last_args("set_sdk_key"), ElementsAre("sdk-key-xyz"));
  EXPECT_THAT(log.last_args("set_user_consent"), ElementsAre("false"));
  // Has to be fatal: the next line dereferences the entry, which is null for a method never
  // called.
  ASSERT_NE(log.last("initialise"), nullptr);
  EXPECT_TRUE(log.last("initialise")->args.empty());
  EXPECT_TRUE(ads.is_initialised());
  EXPECT_EQ(ads.user_consent(), "false");
}

TEST(AdNetworkBStandIn, ShowUsesUpThePreloadedAd) {
  AdNetworkBStandIn ads;
  // Nothing is preloaded yet, so the call has no ad to use and is not counted.
  ads.show_interstitial();
  EXPECT_EQ(ads.shows(), 0);

  ads.preload_interstitial();
  EXPECT_TRUE(ads.has_interstitial());
  ads.show_interstitial();
  // One preload serves one show; this second call finds none left, so the count stays at 1.
  ads.show_interstitial();
  EXPECT_EQ(ads.shows(), 1);
  EXPECT_FALSE(ads.has_interstitial());

  ads.preload_interstitial();
  // Drops the ad that was ready, and the preload that follows gets none while ads stay
  // unavailable.
  ads.set_ad_available(false);
  EXPECT_FALSE(ads.has_interstitial());
  ads.preload_interstitial();
  EXPECT_FALSE(ads.has_interstitial());
}

TEST(AdNetworkBStandIn, ConsentOtherThanTrueOrFalseIsRecordedAsGivenAndWarned) {
  LogCapture cap;
  AdNetworkBStandIn ads;
  ads.set_user_consent("yes");
  // The odd value reaches the record unchanged; the only reaction checked is the warning.
  EXPECT_THAT(ads.call_log().last_args("set_user_consent"), ElementsAre("yes"));
  EXPECT_TRUE(cap.contains("user consent 'yes'")) << cap.text();
}

}  // namespace
}  // namespace engine
