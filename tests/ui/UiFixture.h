/*
 * Gives UI tests a running engine without a real screen. Objects are added under the root or a
 * given parent, input is queued on the platform, and it takes effect when a frame is run.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/ui/UiObject.h"
#include "headless/HeadlessPlatform.h"

// An engine on the headless platform with a helper to tap canvas points.
class UiFixture : public ::testing::Test {
 protected:
  engine::GameObject& Root() { return engine_.scene().root(); }

  engine::GameObject& Add(const std::string& name, const engine::ui::Layout& layout,
                          engine::GameObject* parent = nullptr) {
    return engine::ui::AddUiObject(parent != nullptr ? *parent : Root(), name, layout);
  }

  void Tap(engine::ui::Vec2 point) {
    platform_.QueuePointer(engine::PointerEvent::Kind::Down, point);
    platform_.QueuePointer(engine::PointerEvent::Kind::Up, point);
    engine_.RunFrame();
  }

  headless::HeadlessPlatform platform_;
  // Must stay below the platform, which has to exist before the engine is built on it and until
  // the engine is gone.
  engine::Engine engine_{platform_};
};
