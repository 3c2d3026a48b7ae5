#include "screens/ChainRow.h"

#include "chains/ChainUI.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationController.h"
#include "engine/ui/Group.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiObject.h"
#include "screens/Bindings.h"
#include "screens/ChainMenu.h"
#include "screens/PressableButton.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"
#include "ui/SliderAnimation.h"

namespace glint {

namespace {

using engine::GameObject;
using engine::anim::AnimationClip;
using engine::anim::AnimationTrack;
using engine::ui::Layout;

constexpr float kCardHeight = 180.0f;
constexpr float kActionWidth = 192.0f;
// The card uncovers the action and a gap beside it.
constexpr float kSlide = kActionWidth + 16.0f;
constexpr float kDetailsGap = 8.0f;
// In delete mode the name and method move left over the picture's place; the count, at the
// narrowed card's right, would reach this far into their old width.
constexpr float kPictureRoom = 140.0f;
constexpr float kCountOverhang = 28.0f;
// The row grows by this much as it unfolds.
constexpr float kDetailsHeight = kChainRowOpenedHeight - kChainRowHeight;
constexpr engine::ui::Color kDanger = engine::ui::Color::Hex(0xE5484D);

engine::ui::TextStyle Aligned(engine::ui::TextStyle style, engine::ui::HorizontalAlign align) {
  style.horizontal = align;
  style.wrap = engine::ui::TextWrap::SingleLine;
  return style;
}

// The empty path means the object that plays the clip, here the card and not the row. It ends 192
// + 16 = 208 to the left.
AnimationClip SlideClip() {
  return {ChainUI::kSlide, {AnimationTrack::Offset("", {{0.0f, {0, 0}}, {0.2f, {-kSlide, 0}}})}};
}

// The details unfold under the card as the row grows.
AnimationClip InfoClip() {
  // Size keys are changes to the built size, not absolute sizes: the row goes from 196 to 196 +
  // 140 = 336.
  return {ChainUI::kInfo,
          {AnimationTrack::Size("", {{0.0f, {0, 0}}, {0.25f, {0, kDetailsHeight}}}),
           AnimationTrack::Opacity("Details", {{0.05f, 0.0f}, {0.25f, 1.0f}})}};
}

// The card narrows beside the remove control and keeps its count: the game's picture gives way
// and the name and method move into its place.
AnimationClip DeleteModeClip() {
  constexpr engine::ui::Vec2 kIntoPicture{-kPictureRoom, 0};
  constexpr engine::ui::Vec2 kNarrower{kPictureRoom - kSlide + kCountOverhang, 0};
  return {ChainUI::kDeleteMode,
          {AnimationTrack::Size("OpenClose", {{0.0f, {0, 0}}, {0.2f, {-kSlide, 0}}}),
           AnimationTrack::Tint("OpenClose/gameImage",
                                {{0.0f, engine::ui::Color::White()},
                                 {0.1f, engine::ui::Color::White().WithAlpha(0)}}),
           AnimationTrack::Offset("OpenClose/name", {{0.0f, {0, 0}}, {0.2f, kIntoPicture}}),
           AnimationTrack::Size("OpenClose/name", {{0.0f, {0, 0}}, {0.2f, kNarrower}}),
           AnimationTrack::Offset("OpenClose/mode", {{0.0f, {0, 0}}, {0.2f, kIntoPicture}}),
           AnimationTrack::Size("OpenClose/mode", {{0.0f, {0, 0}}, {0.2f, kNarrower}})}};
}

// The row drifts aside and fades, then folds its height away so the rows under it close up.
AnimationClip DeleteClip() {
  // The fold starts at 0.3 s, when the opacity has reached 0, and takes 196 off the height, which
  // brings a folded row to nothing.
  return {ChainUI::kDelete,
          {AnimationTrack::Offset("", {{0.0f, {0, 0}}, {0.3f, {120, 0}}}),
           AnimationTrack::Opacity("", {{0.0f, 1.0f}, {0.3f, 0.0f}}),
           AnimationTrack::Size("", {{0.3f, {0, 0}}, {0.6f, {0, -kChainRowHeight}}})}};
}

void BuildActions(GameObject& row, ChainUI::Fields& fields) {
  auto& actions = engine::ui::AddUiObject(
      row, "Actions", Layout{{1, 0}, {1, 0}, {-kActionWidth, 0}, {0, kCardHeight}});
  fields.shareButton =
      &parts::AddPressableButton(actions, "Share", Layout::Fill(8), theme::kAccent, "Share",
                                 theme::OnAccent(30), parts::OnComponent(row, &ChainUI::Share))
           .gameObject();
  fields.removeButton =
      &parts::AddPressableButton(actions, "DestroyChain", Layout::Fill(8), kDanger, "Remove",
                                 theme::Title(30), parts::OnComponent(row, &ChainUI::DestroyChain))
           .gameObject();
}

void BuildCard(GameObject& row, ChainUI::Fields& fields) {
  auto& card = parts::AddCard(row, "OpenClose", Layout::TopBand(0, kCardHeight), theme::kSurface);
  GameObject& body = card.gameObject();
  body.AddComponent<engine::anim::Animation>();
  auto& slider = body.AddComponent<SliderAnimation>(SlideClip(), kChainScrollName);
  slider.isHorizontal = true;
  slider.distance = kSlide;
  // A short swipe is enough to open or close the card.
  slider.umbral = 30;
  fields.card = &slider;
  fields.gameImage = &parts::AddPicture(body, "gameImage", Layout::At({0, 0.5f}, 84, 0, 120, 120));
  const auto left = engine::ui::HorizontalAlign::Left;
  const auto right = engine::ui::HorizontalAlign::Right;
  // A long name takes a second line at the row's size, then ends in an ellipsis.
  engine::ui::TextStyle name = theme::Typed(theme::Title(36));
  name.horizontal = left;
  name.vertical = engine::ui::VerticalAlign::Bottom;
  name.overflow = engine::ui::TextOverflow::Ellipsis;
  fields.name = &parts::AddLabel(body, "name", Layout::Box(164, 12, 284, 90), "", name);
  fields.mode = &parts::AddLabel(body, "mode", Layout::Box(164, 104, 284, 44), "",
                                 Aligned(theme::Caption(28), left));
  engine::ui::TextStyle count = Aligned(theme::Headline(60), right);
  count.color = theme::kAccent;
  fields.chain =
      &parts::AddLabel(body, "chain", Layout{{1, 0}, {1, 0}, {-180, 26}, {-28, 104}}, "", count);
  parts::AddLocalisedLabel(body, "Caption", Layout{{1, 0}, {1, 0}, {-212, 104}, {-28, 144}},
                           "Encounters", Aligned(theme::Caption(24), right));
}

void BuildDetails(GameObject& row, ChainUI::Fields& fields) {
  auto& details = parts::AddCard(
      row, "Details", Layout::TopBand(kCardHeight + kDetailsGap, kDetailsHeight - kDetailsGap),
      theme::kSurfaceRaised);
  GameObject& body = details.gameObject();
  // Folded away until the row unfolds.
  body.AddComponent<engine::ui::Group>(0.0f);
  const auto left = engine::ui::HorizontalAlign::Left;
  parts::AddLocalisedLabel(body, "DateCaption", Layout::Box(28, 18, 232, 36), "Date",
                           Aligned(theme::Caption(24), left));
  fields.date = &parts::AddLabel(body, "date", Layout::Box(28, 56, 232, 48), "",
                                 Aligned(theme::Body(30), left));
  parts::AddLocalisedLabel(body, "DurationCaption", Layout::Box(280, 18, 136, 36), "Duration",
                           Aligned(theme::Caption(24), left));
  fields.time = &parts::AddLabel(body, "time", Layout::Box(280, 56, 136, 48), "",
                                 Aligned(theme::Body(30), left));
  // Top-aligned, so a chain without details leaves the band empty under its date.
  engine::ui::TextStyle extra = Aligned(theme::Body(24), left);
  extra.wrap = engine::ui::TextWrap::Wrap;
  extra.vertical = engine::ui::VerticalAlign::Top;
  extra.minFontSize = 16.0f;
  fields.details = &parts::AddLabel(body, "details", Layout{{0, 0}, {1, 1}, {28, 116}, {-28, -12}},
                                    "", theme::Typed(extra));
  parts::AddPressableButton(body, "ChangeName", Layout{{1, 0}, {1, 0}, {-236, 16}, {-20, 104}},
                            theme::kSurface, "Rename", theme::Title(28),
                            parts::OnComponent(row, &ChainUI::ChangeName));
}

}  // namespace

void BuildChainRow(GameObject& root) {
  root.AddComponent<engine::ui::RectTransform>(
      Layout{{0, 0}, {1, 0}, {theme::kMargin, 0}, {-theme::kMargin, kChainRowHeight}});
  root.AddComponent<engine::ui::Group>();
  // The details outside a folded row, and a card slid aside, are neither drawn nor touched.
  root.AddComponent<engine::ui::Mask>();
  auto& player = root.AddComponent<engine::anim::Animation>();
  player.AddClip(InfoClip(), ChainUI::kInfo);
  player.AddClip(DeleteModeClip(), ChainUI::kDeleteMode);
  player.AddClip(DeleteClip(), ChainUI::kDelete);
  ChainUI::Fields fields;
  auto& animator = root.AddComponent<engine::anim::AnimationController>();
  animator.AddBool(ChainUI::kInfo, ChainUI::kInfo);
  animator.AddBool(ChainUI::kDeleteMode, ChainUI::kDeleteMode);
  animator.AddTrigger(ChainUI::kDelete, ChainUI::kDelete);
  fields.chainAnimator = &animator;
  BuildActions(root, fields);
  BuildCard(root, fields);
  BuildDetails(root, fields);
  root.AddComponent<ChainUI>(fields);
  // A tap on the card, not a swipe, unfolds the details.
  Bindings& bindings = root.AddComponent<Bindings>();
  bindings.Keep(fields.card->onClick.Subscribe(parts::OnComponent(root, &ChainUI::OpenClose)));
}

}  // namespace glint
