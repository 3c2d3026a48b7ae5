/*
 * Builds the entry box from the scene's own UI objects and turns buttons, scripted calls and lost
 * focus into one answer per entry. Open starts the entry and shows the box; Confirm, Cancel and
 * LoseFocus all meet in Finish, which answers and then removes the box. Attach has to supply a
 * scene before Open, or the entry is cancelled at once.
 */
#include "sdl/SdlKeyboard.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"

namespace sdl {

namespace {

using engine::ui::Color;
using engine::ui::Layout;

constexpr const char* kBoxName = "Keyboard";
constexpr Color kVeil = Color::Hex(0x000000, 0.6f);
constexpr Color kPanel = Color::Hex(0x1E2430);
constexpr Color kField = Color::Hex(0x2C3444);
constexpr Color kAccent = Color::Hex(0x4F8CFF);
constexpr Color kQuiet = Color::Hex(0x3A4356);

// The caption is a child that fills the coloured object, while the Button sits on that object
// itself and is returned so the caller can subscribe to its clicks.
engine::ui::Button& AddButton(engine::GameObject& parent, const char* name,
                              const std::string& caption, const Layout& layout, Color color) {
  auto& object = engine::ui::AddUiObject(parent, name, layout);
  object.AddComponent<engine::ui::Image>("", color).SetCornerRadius(16.0f);
  auto& label = engine::ui::AddUiObject(object, "Text", Layout::Fill());
  engine::ui::TextStyle style;
  style.fontSize = 34.0f;
  style.weight = engine::ui::FontWeight::Bold;
  label.AddComponent<engine::ui::Text>(caption, style);
  return object.AddComponent<engine::ui::Button>();
}

}  // namespace

// Attaching the same scene again keeps the box. For another scene, or null, the pointer is only
// dropped, so RemoveBox can't ask the new scene to destroy an object of the old one.
void SdlKeyboard::Attach(engine::Scene* scene, engine::ui::EventSystem* events) {
  // The box belongs to the scene it was built in and goes with it.
  if (scene != scene_) box_ = nullptr;
  scene_ = scene;
  events_ = events;
}

void SdlKeyboard::Open(const std::string& initialText) {
  RemoveBox();
  // The entry starts before the scene is checked, so that Cancel has something open to answer.
  StartTyping(initialText);
  if (scene_ == nullptr) {
    engine::LogWarning("Keyboard: no screen to type on; the entry is cancelled");
    Cancel();
    return;
  }
  ShowBox();
}

// The captions are read when a box is built, so a change shows from the next Open on.
void SdlKeyboard::SetCaptions(const std::string& confirm, const std::string& cancel) {
  confirmCaption_ = confirm;
  cancelCaption_ = cancel;
}

bool SdlKeyboard::Confirm(const std::string& text) {
  return Finish(engine::KeyboardStatus::Done, text);
}

bool SdlKeyboard::Cancel() { return Finish(engine::KeyboardStatus::Canceled, text()); }

void SdlKeyboard::LoseFocus() { Finish(engine::KeyboardStatus::LostFocus, text()); }

// When nothing is open, Answer refuses and the box is left alone. SdlPlatform::BeginFrame relies
// on that false from Cancel to leave the back key to the app.
bool SdlKeyboard::Finish(engine::KeyboardStatus status, const std::string& text) {
  if (!Answer(status, text)) return false;
  RemoveBox();
  return true;
}

void SdlKeyboard::ShowBox() {
  engine::Scene& scene = *scene_;
  // Declared outside the block because the focus is given after the build scope has ended.
  engine::ui::InputField* field = nullptr;
  {
    // The box wakes as a whole when it is built, so its field can then take the focus.
    engine::Scene::BuildScope build(scene);
    box_ = &engine::ui::AddUiObject(scene.root(), kBoxName, Layout::Fill());
    box_->AddComponent<engine::ui::Image>("", kVeil);
    auto& panel = engine::ui::AddUiObject(*box_, "Panel", Layout::Centered(0, -160, 640, 300));
    panel.AddComponent<engine::ui::Image>("", kPanel).SetCornerRadius(24.0f);

    auto& fieldObject = engine::ui::AddUiObject(panel, "Field", Layout::TopBand(32, 96, 32));
    fieldObject.AddComponent<engine::ui::Image>("", kField).SetCornerRadius(16.0f);
    engine::ui::TextStyle fieldStyle;
    fieldStyle.fontSize = 38.0f;
    fieldStyle.minFontSize = 22.0f;
    fieldStyle.wrap = engine::ui::TextWrap::SingleLine;
    fieldObject.AddComponent<engine::ui::Text>("", fieldStyle);
    field = &fieldObject.AddComponent<engine::ui::InputField>();
    field->SetText(text());

    // In the panel's width of 640, Cancel spans 32 to 304 and Done 336 to 608, which leaves 32 at
    // both sides and between them.
    auto& done = AddButton(panel, "Done", confirmCaption_, Layout::Box(336, 172, 272, 96), kAccent);
    auto& cancel =
        AddButton(panel, "Cancel", cancelCaption_, Layout::Box(32, 172, 272, 96), kQuiet);
    // The field is read at the click, not now, so Done sends what was typed by then.
    buttons_.push_back(done.onClick.Subscribe([this, field] { Confirm(field->text()); }));
    buttons_.push_back(cancel.onClick.Subscribe([this] { Cancel(); }));
  }
  // Without an event system the box still shows, but its field is not focused here.
  if (events_ != nullptr) events_->Focus(field);
}

void SdlKeyboard::RemoveBox() {
  buttons_.clear();
  if (box_ == nullptr) return;
  // The field lets go of the focus as it is destroyed, at the end of the frame.
  if (scene_ != nullptr) scene_->Destroy(*box_);
  // Cleared at once, so a second call in the same frame does not destroy the box again.
  box_ = nullptr;
}

}  // namespace sdl
