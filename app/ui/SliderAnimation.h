#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/PointerTarget.h"

namespace glint {

// Lets the user drag an element between the two ends of its clip, closed (the start) and open
// (the end), and completes the movement on release. Inside a scrolling list, a drag that is
// mostly across the slider's axis is handed to the list instead. Pointer positions are taken
// as screen pixels whose y grows upwards, so by default a drag leftwards (or downwards, for a
// vertical slider) opens.
class SliderAnimation : public engine::ui::PointerTarget {
 public:
  // The clip runs from closed to open. The list is the drag handler on the object named
  // `scrollName`; drags that begin on an object named in `buttonsException` move nothing.
  explicit SliderAnimation(std::optional<engine::anim::AnimationClip> clip,
                           std::string scrollName = {},
                           std::vector<std::string> buttonsException = {});

  bool isHorizontal = false;
  // Drag distance, in pixels, that covers the whole clip.
  float distance = 20.0f;
  // Release threshold in per cent of the clip's length.
  int umbral = 50;
  bool backwards = false;
  // Pixel tolerances for handing a drag to the list.
  float offsetX = 14.0f;
  float offsetY = 3.0f;

  engine::Event<> onClick;
  engine::Event<> onBeginDrag;
  engine::Event<> onDrag;
  engine::Event<> onEndDrag;
  engine::Event<> onGoingEnd;
  engine::Event<> onGoingBegin;

  // The player of the clip; the one on the same object unless set before the start.
  void SetAnimation(engine::anim::Animation* animation) { anim = animation; }
  // The list that receives the drags not meant for the slider, in place of `scrollName`.
  void SetScroll(engine::ui::PointerTarget* list) { scroll = list; }

  void Start() override;
  bool HandlesDrag() const override { return true; }
  void OnPointerClick(const engine::ui::PointerEventData& event) override;
  void OnBeginDrag(const engine::ui::PointerEventData& event) override;
  void OnDrag(const engine::ui::PointerEventData& event) override;
  void OnEndDrag(const engine::ui::PointerEventData& event) override;

  void GoToEnd();
  // Jumps to the open pose without moving.
  void ToEnd();
  void GoToStart();
  void GoOtherWay();
  bool InEnd() const;
  bool InStart() const;
  bool Animating() const;

 private:
  engine::anim::AnimationState* State() const;
  // The point's place on the slider's axis, in screen pixels whose y grows upwards.
  float Along(engine::ui::Vec2 point) const;
  bool BeganOnException(engine::ui::Vec2 point) const;
  void ResetData();

  std::optional<engine::anim::AnimationClip> clip;
  engine::anim::Animation* anim = nullptr;
  engine::ui::PointerTarget* scroll = nullptr;
  std::string scrollName;
  std::vector<std::string> buttonsException;
  engine::ui::Vec2 currentPos;
  engine::ui::Vec2 startPos;
  float dist_Gained = 0.0f;
  bool draggingScroll = false;
  bool inButton = false;
};

}  // namespace glint
