/*
 * Listens to other managers and turns their events into named analytics events with parameters.
 * OnBegin subscribes, each handler builds its parameters, and both LogCustomEvent forms end in the
 * one that checks the user's option before calling the service. A new kind of event should take
 * the same path, or it would bypass that option.
 */
#include "analytics/AnalyticsHelper.h"

#include <cstdint>

#include "ads/AdsManager.h"
#include "backend/ServerManager.h"
#include "chains/Chain.h"
#include "chains/ChainManager.h"
#include "localisation/OptionsManager.h"

namespace glint {

// The subscriptions are kept in a member, since they have to last beyond this call.
void AnalyticsHelper::OnBegin() {
  subscriptions_.push_back(sources_.ads.onAdCompleted.Subscribe(
      [this](const std::string& title) { VideoRequested(title); }));
  subscriptions_.push_back(sources_.options.onUrlOpened.Subscribe(
      [this](const std::string& type) { SocialMediaClicked(type); }));
  subscriptions_.push_back(
      sources_.server.onShare.Subscribe([this](const std::string& tag) { Share(tag); }));
  subscriptions_.push_back(sources_.server.onAppRated.Subscribe([this] { Rated(); }));
  subscriptions_.push_back(
      sources_.chains.onChainSaved.Subscribe([this](const Chain& chain) { ChainSaved(chain); }));
}

void AnalyticsHelper::ChainSaved(const Chain& chain) {
  // Game and mode are sent as numbers, so renumbering them would change what logged events mean.
  LogCustomEvent("ChainSaved", {{"game", static_cast<std::int32_t>(chain.game())},
                                {"mode", static_cast<std::int32_t>(chain.mode())}});
}

void AnalyticsHelper::VideoRequested(const std::string& videoType) {
  LogCustomEvent("VideoRequested", {{"video_type", videoType}});
}

void AnalyticsHelper::SocialMediaClicked(const std::string& type) {
  LogCustomEvent("SocialMediaClicked", {{"type", type}});
}

void AnalyticsHelper::Share(const std::string& tag) { LogCustomEvent("Share", {{"tag", tag}}); }

void AnalyticsHelper::Rated() { LogCustomEvent("Rated"); }

void AnalyticsHelper::LogCustomEvent(std::string_view name,
                                     const analytics::EventParameters& parameters) {
  // Read at each event, so a change of the option counts from the next event on.
  if (!sources_.options.analyticsValue()) return;
  service_.LogEvent(name, parameters);
}

void AnalyticsHelper::LogCustomEvent(std::string_view name) { LogCustomEvent(name, {}); }

}  // namespace glint
