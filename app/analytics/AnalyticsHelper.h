#pragma once

#include <string>
#include <string_view>

#include "analytics/EventParameters.h"
#include "analytics/EventService.h"
#include "engine/Event.h"
#include "frame/SingletonAsset.h"

namespace glint {

class AdsManager;
class Chain;
class ChainManager;
class OptionsManager;
class ServerManager;

// Turns what other managers announce into the app's analytics events. Nothing is reported
// while the user has analytics off in the options.
class AnalyticsHelper : public SingletonAsset<AnalyticsHelper> {
 public:
  // The managers whose announcements are reported; they outlive this one.
  struct Sources {
    AdsManager& ads;
    OptionsManager& options;
    ServerManager& server;
    ChainManager& chains;
  };

  AnalyticsHelper(analytics::EventService& service, Sources sources)
      : service_(service), sources_(sources) {}

  void OnBegin() override;

  void ChainSaved(const Chain& chain);
  void VideoRequested(const std::string& videoType);
  void SocialMediaClicked(const std::string& type);
  void Share(const std::string& tag);
  void Rated();
  void LogCustomEvent(std::string_view name, const analytics::EventParameters& parameters);
  void LogCustomEvent(std::string_view name);

 private:
  analytics::EventService& service_;
  Sources sources_;
  engine::Subscriptions subscriptions_;
};

}  // namespace glint
