#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "AppSession.h"
#include "ads/AdSettings.h"
#include "automation/ControlFinder.h"
#include "engine/ui/Button.h"

namespace glint::test {

// A booted app whose ad networks answer as the settings say, keeping every outside effect.
class AdSession {
 public:
  explicit AdSession(ads::AdSettings settings)
      : session_(std::make_shared<engine::MemoryPreferences>(), Options(settings)) {
    effects_ = session_.platform().onEffect.Subscribe(
        [this](const std::string& line) { lines_.push_back(line); });
  }

  AppSession& session() { return session_; }
  App& app() { return session_.app(); }
  void Run(double seconds) { session_.app().RunFor(seconds); }
  // How many effect lines so far read exactly `line`.
  long Count(const std::string& line) const { return std::ranges::count(lines_, line); }
  // Taps the shown control as a user would; false when none of that name is shown.
  bool Tap(const std::string& name) {
    engine::GameObject* control = FindControl(app().engine().scene(), name);
    auto* button = control != nullptr ? control->GetComponent<engine::ui::Button>() : nullptr;
    if (button == nullptr) return false;
    button->onClick();
    return true;
  }
  bool Shown(const std::string& name) {
    return FindControl(app().engine().scene(), name) != nullptr;
  }

 private:
  static AppOptions Options(ads::AdSettings settings) {
    AppOptions options;
    options.adSettings = settings;
    return options;
  }

  AppSession session_;
  std::vector<std::string> lines_;
  engine::Subscription effects_;
};

}  // namespace glint::test
