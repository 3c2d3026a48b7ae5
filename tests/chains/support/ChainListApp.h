#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AppSession.h"
#include "chains/ChainManager.h"
#include "chains/ChainMenuUI.h"
#include "chains/ChainUI.h"
#include "engine/ui/Rect.h"

namespace glint::test {

// The booted app with its shipped screens, on a device of the given locale whose store held
// the given chain record, with helpers that open the chain list and touch it as a user would.
class ChainListApp : public ::testing::Test {
 protected:
  struct Stored {
    std::string name;
    int count = 1;
    int game = 0;
    int mode = 0;
  };

  // The record of the chain store holding these chains, as the store keeps it.
  static std::string Record(const std::vector<Stored>& chains);
  // `count` chains named "Hunt 0", "Hunt 1"... in the first game's first method.
  static std::vector<Stored> Numbered(int count);

  void Start(const std::vector<Stored>& chains = {}, const std::string& locale = "en_US");

  App& app() { return session_->app(); }
  headless::HeadlessPlatform& platform() { return session_->platform(); }
  ChainManager& chains() { return *ChainManager::Instance(); }

  void OpenList();
  // The open list; fails the test when there is none.
  ChainMenuUI& list();
  // The rows that show chains, from the top of the list down.
  std::vector<ChainUI*> Rows();
  ChainUI& Row(std::string_view chainName);
  std::vector<std::string> RowNames();
  engine::GameObject& Part(const ChainUI& row, std::string_view path);
  engine::ui::Rect RectOf(const engine::GameObject& object) const;
  float Top(const ChainUI& row) const { return RectOf(row.gameObject()).y; }

  void Tap(const engine::GameObject& control);
  // Presses at the point, moves by (dx, dy) in ten frames, then releases.
  void Drag(engine::ui::Vec2 from, float dx, float dy);
  void RunFor(double seconds) { app().RunFor(seconds); }
  void RunFrames(int count) { app().RunFrames(count); }

  std::unique_ptr<AppSession> session_;
};

}  // namespace glint::test
