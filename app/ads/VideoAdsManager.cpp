/*
 * Shows the second network's two placements, each only when it is ready. RewardVideo stores the
 * callbacks and tag before Show, and HandleShowResult reads them when the result arrives, raising
 * the event ahead of the caller's callback. There is one set of these members, so a further
 * RewardVideo call that finds the placement ready overwrites them.
 */
#include "ads/VideoAdsManager.h"

#include "engine/Log.h"

namespace glint {

namespace {
constexpr const char* kDefaultTag = "default";
}  // namespace

bool VideoAdsManager::RewardVideo(std::function<void()> onReward, std::function<void()> onSkipped,
                                  std::string videoTag) {
  if (!network_.IsReady(kRewardedPlacement)) return false;
  // The search finds nothing in an empty tag as well as in a blank one.
  if (videoTag.find_first_not_of(" \t\r\n") == std::string::npos) videoTag = kDefaultTag;
  reward = std::move(onReward);
  skipped = std::move(onSkipped);
  tag = std::move(videoTag);
  ShowRewardedAd(tag);
  return true;
}

void VideoAdsManager::ShowRewardedAd(const std::string& shownTag) {
  onAdRequested(shownTag);
  network_.Show(kRewardedPlacement, [this](ads::ShowResult result) { HandleShowResult(result); });
}

bool VideoAdsManager::Video() {
  if (!network_.IsReady(kVideoPlacement)) return false;
  network_.Show(kVideoPlacement);
  return true;
}

void VideoAdsManager::HandleShowResult(ads::ShowResult result) {
  switch (result) {
    case ads::ShowResult::Finished:
      engine::LogInfo("The ad was successfully shown.");
      onAdCompleted(tag);
      if (reward) reward();
      return;
    case ads::ShowResult::Skipped:
      engine::LogInfo("The ad was skipped before reaching the end.");
      onAdSkipped(tag);
      if (skipped) skipped();
      return;
    // A failure runs the skipped callback too; only onAdFailed tells the two apart.
    case ads::ShowResult::Failed:
      engine::LogError("The ad failed to be shown.");
      onAdFailed(tag);
      if (skipped) skipped();
      return;
  }
}

}  // namespace glint
