/*
 * Builds a modal entry box in the attached scene and turns each way of closing it into one answer.
 * Open clears any earlier box, starts the entry and shows a new box; Done, Cancel and a lost focus
 * all meet in Finish, which records the answer and then takes the box down. A scene has to be
 * attached before Open, otherwise the entry is cancelled at once.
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

// The background and the button share one object, while the caption sits in a child that fills it.
// The button is returned so the caller can subscribe to its clicks.
engine::ui::Button& AddButton(engine::GameObject& parent, const char* name,
                              const std::string& caption, const Layout& layout, Color color,
                              Color textColor) {
  auto& object = engine::ui::AddUiObject(parent, name, layout);
  object.AddComponent<engine::ui::Image>("", color).SetCornerRadius(16.0f);
  auto& label = engine::ui::AddUiObject(object, "Text", Layout::Fill());
  engine::ui::TextStyle style;
  style.fontSize = 34.0f;
  style.weight = engine::ui::FontWeight::Bold;
  style.color = textColor;
  label.AddComponent<engine::ui::Text>(caption, style);
  return object.AddComponent<engine::ui::Button>();
}

}  // namespace

// Attaching the same scene again leaves an open box in place.
void SdlKeyboard::Attach(engine::Scene* scene, engine::ui::EventSystem* events) {
  // The box belongs to the scene it was built in and goes with it.
  if (scene != scene_) box_ = nullptr;
  scene_ = scene;
  events_ = events;
}

void SdlKeyboard::Open(const std::string& initialText) {
  RemoveBox();
  // Comes before the scene check so that Cancel has an open entry to answer, and before ShowBox,
  // which fills the field from text().
  StartTyping(initialText);
  if (scene_ == nullptr) {
    engine::LogWarning("Keyboard: no screen to type on; the entry is cancelled");
    Cancel();
    return;
  }
  ShowBox();
}

bool SdlKeyboard::Confirm(const std::string& text) {
  return Finish(engine::KeyboardStatus::Done, text);
}

// Answers with the entry's own text(), not with what the field holds; only the Done button reads
// the field.
bool SdlKeyboard::Cancel() { return Finish(engine::KeyboardStatus::Canceled, text()); }

void SdlKeyboard::LoseFocus() { Finish(engine::KeyboardStatus::LostFocus, text()); }

// When nothing is open Answer refuses and the box is left alone, so callers may try this at any
// time, as the back key does.
bool SdlKeyboard::Finish(engine::KeyboardStatus status, const std::string& text) {
  if (!Answer(status, text)) return false;
  RemoveBox();
  return true;
}

// Needs a scene, which Open checks first.
void SdlKeyboard::ShowBox() {
  engine::Scene& scene = *scene_;
  engine::ui::InputField* field = nullptr;
  {
    // The box wakes as a whole when it is built, so its field can then take the focus.
    engine::Scene::BuildScope build(scene);
    box_ = &engine::ui::AddUiObject(scene.root(), kBoxName, Layout::Fill());
    box_->AddComponent<engine::ui::Image>("", look_.veil);
    // A title above the field when there is one, as the app's other cards have.
    const float top = captions_.title.empty() ? 32.0f : 112.0f;
    // The height leaves 32 below the buttons. Without a title, top is 32, the buttons span 172 to
    // 268 and the card is 300 high; with one, top is 112 and the height 380.
    auto& panel =
        engine::ui::AddUiObject(*box_, "Panel", Layout::Centered(0, -160, 640, top + 268.0f));
    panel.AddComponent<engine::ui::Image>("", look_.card).SetCornerRadius(24.0f);
    if (!captions_.title.empty()) {
      engine::ui::TextStyle titleStyle;
      titleStyle.fontSize = 44.0f;
      titleStyle.minFontSize = 28.0f;
      titleStyle.weight = engine::ui::FontWeight::Bold;
      titleStyle.color = look_.text;
      titleStyle.wrap = engine::ui::TextWrap::SingleLine;
      engine::ui::AddUiObject(panel, "Title", Layout::TopBand(32, 64, 32))
          .AddComponent<engine::ui::Text>(captions_.title, titleStyle);
    }

    auto& fieldObject = engine::ui::AddUiObject(panel, "Field", Layout::TopBand(top, 96, 32));
    fieldObject.AddComponent<engine::ui::Image>("", look_.field).SetCornerRadius(16.0f);
    engine::ui::TextStyle fieldStyle;
    fieldStyle.fontSize = 38.0f;
    fieldStyle.color = look_.text;
    fieldStyle.wrap = engine::ui::TextWrap::SingleLine;
    fieldObject.AddComponent<engine::ui::Text>("", fieldStyle);
    field = &fieldObject.AddComponent<engine::ui::InputField>();
    field->SetText(text());

    auto& done = AddButton(panel, "Done", captions_.confirm, Layout::Box(336, top + 140, 272, 96),
                           look_.confirm, look_.onConfirm);
    auto& cancel = AddButton(panel, "Cancel", captions_.cancel, Layout::Box(32, top + 140, 272, 96),
                             look_.cancel, look_.text);
    // The handler keeps a bare pointer to the field, so RemoveBox drops these subscriptions before
    // it destroys the box.
    buttons_.push_back(done.onClick.Subscribe([this, field] { Confirm(field->text()); }));
    buttons_.push_back(cancel.onClick.Subscribe([this] { Cancel(); }));
  }
  if (events_ != nullptr) events_->Focus(field);
}

void SdlKeyboard::RemoveBox() {
  buttons_.clear();
  if (box_ == nullptr) return;
  // The field lets go of the focus as it is destroyed, at the end of the frame.
  if (scene_ != nullptr) scene_->Destroy(*box_);
  // Forgotten at once, though the object lasts until the end of the frame, so a new box can open
  // in the same frame.
  box_ = nullptr;
}

}  // namespace sdl
