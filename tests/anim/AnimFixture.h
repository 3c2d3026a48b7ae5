#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Group.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObject.h"
#include "headless/HeadlessPlatform.h"

// A widget "Row" (a box at 100,200 of 300x80 with a group) carrying an animation player, on
// the headless platform; the log is kept as "level text" lines.
class AnimFixture : public ::testing::Test {
 protected:
  AnimFixture() {
    logLines_ =
        engine_.log().onMessage.Subscribe([this](engine::LogLevel level, const std::string& text) {
          log_.push_back(std::string(engine::LogLevelName(level)) + " " + text);
        });
  }

  engine::GameObject& Row() { return row_; }
  engine::ui::Rect RowRect() const {
    return row_.GetComponent<engine::ui::RectTransform>()->WorldRect();
  }
  float RowAlpha() const { return row_.GetComponent<engine::ui::Group>()->alpha(); }

  void RunFor(double seconds) {
    const double until = engine_.time().time + seconds;
    while (engine_.time().time + 1e-6 < until) engine_.RunFrame();
  }

  // Slides the row 100 pixels left over one second.
  static engine::anim::AnimationClip Slide(engine::anim::WrapMode wrapMode) {
    return {"Slide",
            {engine::anim::AnimationTrack::Offset("", {{0.0f, {0, 0}}, {1.0f, {-100, 0}}})},
            wrapMode};
  }

  // Fades the row out over one second.
  static engine::anim::AnimationClip FadeOut() {
    return {"FadeOut", {engine::anim::AnimationTrack::Opacity("", {{0.0f, 1.0f}, {1.0f, 0.0f}})}};
  }

  static constexpr engine::ui::Rect kRest{100, 200, 300, 80};

  std::vector<std::string> log_;
  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_};
  engine::GameObject& row_ = engine::ui::AddUiObject(engine_.scene().root(), "Row",
                                                     engine::ui::Layout::Box(100, 200, 300, 80));
  engine::ui::Group& group_ = row_.AddComponent<engine::ui::Group>();
  engine::anim::Animation& player_ = row_.AddComponent<engine::anim::Animation>();
  engine::Subscription logLines_;
};
