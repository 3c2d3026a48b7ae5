#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "frame/ResourceManager.h"
#include "headless/HeadlessPlatform.h"

namespace glint::test {

// What a screen instance remembers between openings, such as typed text.
struct ScreenMemo : engine::Component {
  std::string typed;
};

// A live engine with the two screen containers and a screens manager over fixture templates:
// menus "StartMenu", "MainMenu" (retained), "ChainMenu", "OtherMenu"; panels "KeptPanel"
// (retained), "FreshPanel", "ExitPanel", and "GhostPanel" whose template was never registered.
class ScreensFixture : public ::testing::Test {
 protected:
  ScreensFixture();

  // Builds the manager and begins it, which opens "StartMenu"; once per test. With
  // `containers` false the two container nodes are left out.
  ResourceManager& Screens(bool containers = true);
  // Live (not yet destroyed) instances named `name` under the container node.
  std::vector<engine::GameObject*> Instances(std::string_view container, std::string_view name);
  engine::GameObject* Instance(std::string_view container, std::string_view name);

  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_};
  std::unique_ptr<ResourceManager> screens_;
  std::vector<std::string> log_;
  // Every announcement, as "menu NAME" or "panel NAME".
  std::vector<std::string> changes_;

 private:
  engine::Subscriptions tokens_;
};

}  // namespace glint::test
