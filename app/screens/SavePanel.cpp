/*
 * Builds the panel that names and saves a chain: a veil, a card on it, and in the card the title,
 * the count, the name field and two buttons. The builders collect the widgets that SaveUI works
 * with in one Fields value, which is handed over at the end. The name travels separately, from the
 * input field's events straight to the chain manager, so the save button's handler needs no
 * argument.
 */
#include "screens/SavePanel.h"

#include <functional>

#include "audio/AudioDummy.h"
#include "chains/ChainManager.h"
#include "chains/SaveUI.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiObject.h"
#include "frame/ResourceManager.h"
#include "screens/Bindings.h"
#include "screens/PressableButton.h"
#include "screens/ScreenManagers.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"
#include "ui/InputFieldSelect.h"
#include "ui/lightScript.h"

namespace glint {

namespace {

using engine::GameObject;
using engine::anim::AnimationClip;
using engine::anim::AnimationTrack;
using engine::ui::Layout;

// The card keeps a margin of 40: the buttons span 40 to 304 and 320 to 584 of its 624 width, and
// end at 364 + 112 = 476 of its 516 height.
constexpr float kCardWidth = 624.0f;
constexpr float kCardHeight = 516.0f;
constexpr float kButtonTop = 364.0f;
constexpr float kButtonHeight = 112.0f;
// A chain's name fits on one line of the list's rows.
constexpr int kNameLimit = 32;

// A band of light that sweeps across the save button now and then.
void AddShine(engine::ui::Button& button) {
  GameObject& object = button.gameObject();
  object.AddComponent<engine::ui::Mask>();
  // The band starts out of sight, from -72 to -32, left of the button. The clip shifts it by 360,
  // to 288 to 328, past the button's width of 264, and the mask hides it at both ends. A wider
  // button needs a longer shift.
  auto& light = engine::ui::AddUiObject(object, "Light", Layout::Box(-72, 0, 40, kButtonHeight));
  light.AddComponent<engine::ui::Image>("", engine::ui::Color::White().WithAlpha(0.35f));
  auto& player = object.AddComponent<engine::anim::Animation>();
  player.AddClip(
      AnimationClip{"Shine", {AnimationTrack::Offset("Light", {{0.0f, {0, 0}}, {0.7f, {360, 0}}})}},
      "Shine");
  object.AddComponent<lightScript>(&player);
}

// Fills the count, the hint and the input field; saveButton is left for BuildSavePanel to set.
SaveUI::Fields BuildNameField(GameObject& card, ChainManager& chains) {
  SaveUI::Fields fields;
  engine::ui::TextStyle count = theme::Title(36);
  count.color = theme::kAccent;
  fields.chain = &parts::AddLabel(card, "chain", Layout::TopBand(116, 56, 40), "", count);

  auto& box = parts::AddCard(card, "NameBox", Layout::TopBand(200, 112, 40), theme::kSurfaceRaised);
  GameObject& boxObject = box.gameObject();
  engine::ui::TextStyle hint = theme::Body(32);
  hint.color = theme::kTextMuted;
  hint.horizontal = engine::ui::HorizontalAlign::Left;
  hint.wrap = engine::ui::TextWrap::SingleLine;
  fields.placeholder =
      &parts::AddLocalisedLabel(boxObject, "placeholder", Layout::Fill(28), "Chain Name", hint)
           .gameObject();
  // The side margins of 28 match the hint's, so typed text begins where the hint stood.
  auto& fieldObject =
      engine::ui::AddUiObject(boxObject, "inputField", Layout{{0, 0}, {1, 1}, {28, 0}, {-28, 0}});
  engine::ui::TextStyle typed = theme::Typed(theme::Title(34));
  typed.horizontal = engine::ui::HorizontalAlign::Left;
  typed.wrap = engine::ui::TextWrap::SingleLine;
  fieldObject.AddComponent<engine::ui::Text>("", typed);
  auto& field =
      fieldObject.AddComponent<InputFieldSelect>(engine::ui::ContentType::Standard, kNameLimit);
  // Typing and a confirmed edit both hand the name to the chain store.
  Bindings& bindings = fieldObject.AddComponent<Bindings>();
  // The subscriptions are kept on the field's own object, so they last as long as the field that
  // raises the events.
  bindings.Keep(
      field.onValueChanged.Subscribe(std::bind_front(&ChainManager::SetChainName, &chains)));
  bindings.Keep(field.onEndEdit.Subscribe(std::bind_front(&ChainManager::SetChainName, &chains)));
  fields.inputField = &field;
  return fields;
}

}  // namespace

void BuildSavePanel(GameObject& root, const ScreenManagers& managers) {
  root.AddComponent<engine::ui::RectTransform>(Layout::Fill());
  // The veil takes every touch, so nothing under the panel reacts while it is open.
  root.AddComponent<engine::ui::Image>("", theme::kVeil);
  auto& card = parts::AddCard(root, "SaveUI", Layout::Centered(0, -120, kCardWidth, kCardHeight),
                              theme::kSurface);
  GameObject& body = card.gameObject();
  parts::AddLocalisedLabel(body, "Title", Layout::TopBand(40, 64, 40), "Save Title",
                           theme::Headline(46));
  SaveUI::Fields fields = BuildNameField(body, managers.chains);

  // Leaves without calling SaveChain.
  parts::AddPressableButton(
      body, "CloseCurrentPanel", Layout::Box(40, kButtonTop, 264, kButtonHeight),
      theme::kSurfaceRaised, "Cancel", theme::Title(),
      std::bind_front(&ResourceManager::CloseCurrentPanel, &managers.screens));
  auto& save = parts::AddPressableButton(
      body, "SaveChain", Layout::Box(320, kButtonTop, 264, kButtonHeight), theme::kAccent, "Save",
      theme::OnAccent(), std::bind_front(&ChainManager::SaveChain, &managers.chains));
  AddShine(save);
  // The one sound of these screens marks the hunt being kept.
  save.gameObject().GetComponent<AudioDummy>()->PlayOnClick(save, "Save");
  fields.saveButton = &save;
  // Added last, because its fields must already hold the save button as well as the name field's
  // widgets.
  body.AddComponent<SaveUI>(fields);
}

}  // namespace glint
