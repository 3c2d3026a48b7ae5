/*
 * Gives component tests a headless engine, pointer input and a record of the log. The pointer
 * helper only queues an event, so a test has to run a frame for it to act, while a tap queues both
 * halves and runs that frame itself. Log lines are gathered from the fixture's constructor on.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiObject.h"
#include "headless/HeadlessPlatform.h"

// An engine on the headless platform with pointer helpers and the log kept as "level text".
class ComponentFixture : public ::testing::Test {
 protected:
  ComponentFixture() {
    logLines_ =
        engine_.log().onMessage.Subscribe([this](engine::LogLevel level, const std::string& text) {
          log_.push_back(std::string(engine::LogLevelName(level)) + " " + text);
        });
  }

  engine::Scene& Scene() { return engine_.scene(); }

  engine::GameObject& Add(const std::string& name, const engine::ui::Layout& layout,
                          engine::GameObject* parent = nullptr) {
    return engine::ui::AddUiObject(parent != nullptr ? *parent : Scene().root(), name, layout);
  }

  void Pointer(engine::PointerEvent::Kind kind, engine::ui::Vec2 point) {
    platform_.QueuePointer(kind, point);
  }

  void Tap(engine::ui::Vec2 point) {
    Pointer(engine::PointerEvent::Kind::Down, point);
    Pointer(engine::PointerEvent::Kind::Up, point);
    engine_.RunFrame();
  }

  void RunFor(double seconds) {
    // Works on the engine's own clock. The small tolerance keeps rounding in the summed frame
    // times from adding one more frame.
    const double until = engine_.time().time + seconds;
    while (engine_.time().time + 1e-6 < until) engine_.RunFrame();
  }

  std::vector<std::string> log_;
  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_};
  // Declared last and so destroyed first, while the engine is still there; the list its callback
  // fills outlives both.
  engine::Subscription logLines_;
};
