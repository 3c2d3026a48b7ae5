#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "App.h"
#include "TempFolder.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "headless/HeadlessPlatform.h"
#include "hunt/ShinyManager.h"

namespace glint::test {

// A fresh app on the headless platform, booted past OnBegin, over a games file of the test's
// own, with every error line of the log kept.
class HuntApp {
 public:
  explicit HuntApp(const std::string& gamesFileText);

  ShinyManager& hunt() { return *ShinyManager::Instance(); }
  const std::vector<std::string>& errors() const { return errors_; }
  // Selects the game of that identity and fails the test if that is refused.
  void Select(int gameID, int modeID = 0);

 private:
  TempFolder content_;
  headless::HeadlessPlatform platform_;
  std::unique_ptr<App> app_;
  std::vector<std::string> errors_;
  engine::Subscription logSubscription_;
};

}  // namespace glint::test
