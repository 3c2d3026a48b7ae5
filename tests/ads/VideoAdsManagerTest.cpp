/*
 * Checks what glint::VideoAdsManager returns, announces and calls back when it is asked for a
 * video. Each test boots an AdSession, asks through Videos() and lets time pass before it looks at
 * the result. The order of the recorded entries is part of the check: the request, then the
 * outcome event, then the caller's own callback.
 */
#include "ads/VideoAdsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdSession.h"

namespace {

using glint::VideoAdsManager;
using glint::test::AdSession;

VideoAdsManager& Videos() { return *VideoAdsManager::Instance(); }

TEST(VideoAdsManagerTest, APlacementThatIsNotReadyShowsNothing) {
  AdSession ads({.fillRate = 0.0f, .latencySeconds = 0.1f});
  ads.session().Boot();
  int calls = 0;
  // Both callbacks raise the same counter, so a single zero at the end rules out reward and skip
  // alike.
  EXPECT_FALSE(Videos().RewardVideo([&] { ++calls; }, [&] { ++calls; }, "Bonus"));
  EXPECT_FALSE(Videos().Video());
  ads.Run(0.1);
  EXPECT_FALSE(ads.Shown("HouseVideo"));
  EXPECT_EQ(calls, 0);
}

TEST(VideoAdsManagerTest, EventsCarryTheTagOrDefaultForABlankOne) {
  struct Case {
    std::string tag;
    bool watched;
    std::vector<std::string> events;
  };
  for (const Case& c : {Case{"Bonus", true, {"requested Bonus", "completed Bonus", "reward"}},
                        Case{"   ", true, {"requested default", "completed default", "reward"}},
                        Case{"", false, {"requested default", "skipped default", "skipped"}}}) {
    SCOPED_TRACE("tag \"" + c.tag + "\"");
    AdSession ads({.fillRate = 1.0f, .latencySeconds = 0.1f});
    ads.session().Boot();
    std::vector<std::string> events;
    engine::Subscriptions subscriptions;
    // std::pair deduces const char* for the prefixes, so the pairs share one type despite literals
    // of different lengths, as the braced list requires.
    for (auto outcome : {std::pair{&Videos().onAdRequested, "requested "},
                         std::pair{&Videos().onAdCompleted, "completed "},
                         std::pair{&Videos().onAdSkipped, "skipped "}})
      subscriptions.push_back(
          outcome.first->Subscribe([&events, name = outcome.second](const std::string& tag) {
            events.push_back(name + tag);
          }));
    ASSERT_TRUE(Videos().RewardVideo([&] { events.push_back("reward"); },
                                     [&] { events.push_back("skipped"); }, c.tag));
    ads.Run(1.0);
    // 1.0 s plus 4.2 s outlasts the video, while a tap at 1.0 s closes it early.
    if (c.watched)
      ads.Run(4.2);
    else
      ASSERT_TRUE(ads.Tap("CloseVideo"));
    ads.app().RunFrame();
    EXPECT_EQ(events, c.events);
  }
}

}  // namespace
