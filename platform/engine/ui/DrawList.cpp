/*
 * Flattens the scene's object tree into a list of draw commands, back to front. BuildDrawList
 * starts the visitor on each child of the root with full opacity and no clip. The visitor passes
 * opacity and clip down by value, so what one subtree changes never reaches its siblings. An
 * object's own commands are appended before its children are visited, so children are drawn over
 * their parent.
 */
#include "engine/ui/DrawList.h"

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

// How a button looks while pressed and while it can't be used.
constexpr float kPressedShade = 0.82f;
constexpr float kDisabledOpacity = 0.4f;

// Multiplies the opacity rather than replacing it: a tint of 0.5 in a group faded to 0.5 comes out
// at 0.25.
Color Faded(Color color, float alpha) { return color.WithAlpha(color.a * alpha); }

class DrawListBuilder {
 public:
  std::vector<DrawCommand> commands;

  void Visit(const GameObject& object, float parentAlpha, std::optional<Rect> clip) {
    // The object's own flag is enough, because the walk comes from above and has already stopped
    // at an inactive parent.
    if (!object.activeSelf() || object.isMarkedForDestruction()) return;
    float alpha = parentAlpha;
    if (const auto* group = object.GetComponent<Group>()) alpha *= group->alpha();
    // Opacity only multiplies on the way down, so nothing below a zero could show.
    if (alpha <= 0.0f) return;
    if (object.GetComponent<RectTransform>() != nullptr) {
      const Rect rect = RectTransform::RectOf(object);
      // The disabled fade goes into a copy, so it dims what this object draws itself, while its
      // children still get the undimmed value.
      float ownAlpha = alpha;
      if (const auto* button = object.GetComponent<Button>(); button && !button->IsInteractable())
        ownAlpha *= kDisabledOpacity;
      if (auto shadow = ShadowCommand(object, rect, ownAlpha, clip)) commands.push_back(*shadow);
      AddImage(object, rect, ownAlpha, clip);
      AddProgressBar(object, rect, ownAlpha, clip);
      AddText(object, rect, ownAlpha, clip);
      // Changed only after the object's own commands are added, so a mask cuts its children and
      // not itself. Nested masks narrow the clip to the area they share.
      if (object.GetComponent<Mask>() != nullptr) clip = clip ? clip->Intersect(rect) : rect;
    }
    for (const auto& child : object.children()) Visit(*child, alpha, clip);
  }

 private:
  void AddImage(const GameObject& object, const Rect& rect, float alpha,
                const std::optional<Rect>& clip) {
    const auto* image = object.GetComponent<Image>();
    if (image == nullptr || !image->isEnabled()) return;
    Color color = Faded(image->color(), alpha);
    // Pressing darkens the three colour channels and leaves the opacity alone: white becomes 0.82
    // grey.
    if (const auto* button = object.GetComponent<Button>(); button && button->isPressed())
      color = {color.r * kPressedShade, color.g * kPressedShade, color.b * kPressedShade, color.a};
    if (color.a <= 0.0f) return;
    DrawCommand command;
    command.kind = image->sprite().empty() ? DrawCommand::Kind::Fill : DrawCommand::Kind::Sprite;
    command.rect = rect;
    command.color = color;
    command.cornerRadius = image->cornerRadius();
    command.sprite = image->sprite();
    command.scale = image->scale();
    command.clip = clip;
    commands.push_back(std::move(command));
  }

  void AddProgressBar(const GameObject& object, const Rect& rect, float alpha,
                      const std::optional<Rect>& clip) {
    const auto* bar = object.GetComponent<ProgressBar>();
    if (bar == nullptr || !bar->isEnabled()) return;
    // Half the height as radius makes the ends of the bar half circles.
    const float radius = rect.height / 2.0f;
    commands.push_back({DrawCommand::Kind::Fill,
                        rect,
                        Faded(bar->trackColor(), alpha),
                        radius,
                        {},
                        ImageScale::Stretch,
                        {},
                        {},
                        std::nullopt,
                        clip});
    // The filled part keeps the left edge and the height of the track and scales the width: a
    // track 200 wide at value 0.25 gets a fill 50 wide.
    Rect filled = rect;
    filled.width = rect.width * bar->value();
    if (filled.width > 0.0f)
      commands.push_back({DrawCommand::Kind::Fill,
                          filled,
                          Faded(bar->fillColor(), alpha),
                          radius,
                          {},
                          ImageScale::Stretch,
                          {},
                          {},
                          std::nullopt,
                          clip});
  }

  void AddText(const GameObject& object, const Rect& rect, float alpha,
               const std::optional<Rect>& clip) {
    const auto* text = object.GetComponent<Text>();
    if (text == nullptr || !text->isEnabled()) return;
    const auto* field = object.GetComponent<InputField>();
    std::optional<TextEdit> edit;
    if (field != nullptr)
      edit = TextEdit{field->isFocused(), field->caret(), field->selectionStart(),
                      field->selectionEnd()};
    // An empty label needs no command, but an empty field with the focus does, since the command
    // carries its caret.
    if (text->text().empty() && !(edit && edit->focused)) return;
    TextStyle style = text->style();
    style.color = Faded(style.color, alpha);
    // A field keeps its whole text, cut by its box rather than shortened: a one-line field
    // scrolls through it.
    if (edit) style.overflow = TextOverflow::Scroll;
    commands.push_back({DrawCommand::Kind::Text,
                        rect,
                        style.color,
                        0.0f,
                        {},
                        ImageScale::Stretch,
                        text->text(),
                        style,
                        edit,
                        // What scrolls out of a field is not drawn beside it.
                        edit ? (clip ? clip->Intersect(rect) : rect) : clip});
  }
};

}  // namespace

std::vector<DrawCommand> BuildDrawList(Scene& scene) {
  DrawListBuilder builder;
  for (const auto& child : scene.root().children()) builder.Visit(*child, 1.0f, std::nullopt);
  // The explicit move is needed: a member of a local object is not moved on return by itself and
  // would be copied.
  return std::move(builder.commands);
}

}  // namespace engine::ui
