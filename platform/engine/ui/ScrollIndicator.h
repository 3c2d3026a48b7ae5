#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/RoutineRunner.h"

namespace engine::ui {

class Image;
class ScrollView;

// A thin bar along the side of a scroll view that shows which part of the content is in view.
// It shows whenever the view moves, and fades out shortly after the movement ends, as a phone's
// does; a content that fits the view shows none. It lives on a band along the view's side and
// places its thumb, a child with the image, inside that band.
class ScrollIndicator : public Component {
 public:
  ScrollIndicator(ScrollView& view, Image& thumb) : view_(&view), thumb_(&thumb) {}

  void OnEnable() override;
  void OnDisable() override;

  // Shows the thumb where the view stands now and starts the fade again.
  void Flash();

  // Seconds the thumb stays fully shown after the last movement, and then takes to fade.
  static constexpr float kHoldSeconds = 0.8f;
  static constexpr float kFadeSeconds = 0.3f;
  // The thumb is never shorter than this, in canvas pixels, so it stays easy to see.
  static constexpr float kShortestThumb = 48.0f;

 private:
  Routine FadeOut();
  void Place();
  void SetOpacity(float opacity);

  ScrollView* view_;
  Image* thumb_;
  float opaqueAlpha_ = 1.0f;
  RoutineHandle fade_;
  Subscriptions subscriptions_;
};

}  // namespace engine::ui
