/*
 * Checks an ad service that shows no real ads but records calls and keeps cached ads by location.
 * Caching fills a location while ads are available, showing uses that ad up and raises the show
 * count, and making ads unavailable drops what was cached. Each test builds its own object, so
 * neither the log nor the count carries over.
 */
#include "platform/services/ad_network_a_stand_in.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(AdNetworkAStandIn, RecordsEveryCallWithItsArguments) {
  AdNetworkAStandIn ads;
  ads.create("app-id-123", "signature-abc");
  ads.restrict_data_collection(true);
  ads.cache_interstitial("level_end");
  ads.has_interstitial("menu");
  ads.has_interstitial("level_end");
  ads.show_interstitial("level_end");

  const ServiceCallLog& log = ads.call_log();
  // Queries are logged like commands and repeats are kept, so has_interstitial stands here twice,
  // in call order.
  EXPECT_THAT(log.methods(), ElementsAre("create", "restrict_data_collection", "cache_interstitial",
                                         "has_interstitial", "has_interstitial", "show_interstitial"));
  EXPECT_THAT(log.last_args("create"), ElementsAre("app-id-123", "signature-abc"));
  EXPECT_THAT(log.last_args("restrict_data_collection"), ElementsAre("true"));
  // Of the two queries, "menu" and then "level_end", the arguments of the later one are given.
  EXPECT_THAT(log.last_args("has_interstitial"), ElementsAre("level_end"));
  // A method that was not called has no last entry, which reads as null.
  EXPECT_EQ(log.last("quit"), nullptr);
  EXPECT_TRUE(ads.is_created());
  EXPECT_TRUE(ads.data_collection_restricted());
}

TEST(AdNetworkAStandIn, ShowUsesUpTheAdCachedForThatLocation) {
  AdNetworkAStandIn ads;
  ads.cache_interstitial("level_end");
  ads.cache_interstitial("menu");
  ads.show_interstitial("shop");  // nothing cached there
  EXPECT_EQ(ads.shows(), 0);

  ads.show_interstitial("level_end");
  EXPECT_EQ(ads.shows(), 1);
  EXPECT_FALSE(ads.has_interstitial("level_end"));
  EXPECT_TRUE(ads.has_interstitial("menu"));

  // The first show took the ad, so this one finds nothing and the count stays at 1.
  ads.show_interstitial("level_end");
  EXPECT_EQ(ads.shows(), 1);
}

TEST(AdNetworkAStandIn, AvailabilityDecidesWhetherCachingFills) {
  struct Case {
    const char* name;
    bool available_at_cache;
    // Empty means that availability is not touched again after caching, which differs from setting
    // it to the same value.
    std::optional<bool> available_after_cache;
    bool expect_ad;
  };
  const Case cases[] = {
      {"available by default", true, std::nullopt, true},
      {"no fill while unavailable", false, std::nullopt, false},
      {"turning unavailable drops the cached ad", true, false, false},
      {"turning available later fills nothing by itself", false, true, false},
      {"staying available keeps the ad", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdNetworkAStandIn ads;
    ads.set_ad_available(c.available_at_cache);
    ads.cache_interstitial("level_end");
    // In the fourth case caching met no ads, so turning them on here fills nothing: the query is
    // false and the show below counts 0.
    if (c.available_after_cache) ads.set_ad_available(*c.available_after_cache);
    EXPECT_EQ(ads.has_interstitial("level_end"), c.expect_ad);
    ads.show_interstitial("level_end");
    EXPECT_EQ(ads.shows(), c.expect_ad ? 1 : 0);
  }
}

}  // namespace
}  // namespace engine
