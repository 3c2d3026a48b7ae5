/*
 * Builds keyframe tracks and reads their value at a given time. The factories convert each kind of
 * key into the same four floats, the constructor sorts the keys by time, and Sample relies on that
 * order to find the two keys around a moment and blend between them.
 */
#include "engine/anim/AnimationTrack.h"

#include <algorithm>

namespace engine::anim {

namespace {

template <typename T, typename ToValue>
std::vector<Keyframe> Keys(const std::vector<std::pair<float, T>>& keys, ToValue toValue) {
  std::vector<Keyframe> converted;
  converted.reserve(keys.size());
  for (const auto& [time, value] : keys) converted.push_back({time, toValue(value)});
  return converted;
}

AnimatedValue FromVec2(ui::Vec2 value) { return {value.x, value.y, 0.0f, 0.0f}; }

}  // namespace

AnimationTrack::AnimationTrack(std::string target, AnimatedProperty property,
                               std::vector<Keyframe> keys)
    : target_(std::move(target)), property_(property), keys_(std::move(keys)) {
  // Stable, so keys with the same time keep the order they were given in; two such keys between
  // others make a jump, and at that exact time the later one counts.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationTrack AnimationTrack::Offset(std::string target,
                                      std::vector<std::pair<float, ui::Vec2>> keys) {
  return {std::move(target), AnimatedProperty::Offset, Keys(keys, FromVec2)};
}

AnimationTrack AnimationTrack::Size(std::string target,
                                    std::vector<std::pair<float, ui::Vec2>> keys) {
  return {std::move(target), AnimatedProperty::Size, Keys(keys, FromVec2)};
}

AnimationTrack AnimationTrack::Opacity(std::string target,
                                       std::vector<std::pair<float, float>> keys) {
  return {std::move(target), AnimatedProperty::Opacity, Keys(keys, [](float alpha) {
            return AnimatedValue{alpha, 0.0f, 0.0f, 0.0f};
          })};
}

AnimationTrack AnimationTrack::Tint(std::string target,
                                    std::vector<std::pair<float, ui::Color>> keys) {
  return {std::move(target), AnimatedProperty::Color, Keys(keys, [](ui::Color color) {
            return AnimatedValue{color.r, color.g, color.b, color.a};
          })};
}

float AnimationTrack::endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

AnimatedValue AnimationTrack::Sample(float time) const {
  if (keys_.empty()) return {};
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // Finds the first key strictly later than the time. The early returns above leave only times
  // strictly between the first and last keys, so both neighbours exist, and from.time <= time <
  // to.time keeps the divisor above zero.
  const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                      [](float at, const Keyframe& key) { return at < key.time; });
  const Keyframe& from = *(after - 1);
  const Keyframe& to = *after;
  // Keys of 0 at 0 s and 10 at 2 s, read at 0.5 s, give t = 0.25 and a value of 2.5.
  const float t = (time - from.time) / (to.time - from.time);
  AnimatedValue value{};
  for (std::size_t i = 0; i < value.size(); ++i)
    value[i] = from.value[i] + (to.value[i] - from.value[i]) * t;
  return value;
}

}  // namespace engine::anim
