#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/Rect.h"

namespace glint {

// The backend console's controls over Dear ImGui, each remembering its tooltip when the pointer
// is over it, and the hand a script drives them with: a press or a fill queued for a control is
// taken by that control when it is next drawn, as if the user had done it. Controls are named
// by their ImGui label ("Search Statistics", "Add##friendID") and fields by their id.
class ConsoleControls {
 public:
  // Starts a frame: what the last one showed and its tooltip are forgotten.
  void BeginFrame();

  // True in the frame the button is pressed. A zero size fits the caption.
  bool Button(const std::string& label, std::string_view tooltip, float width = 0.0f,
              float height = 0.0f);
  // A button that cannot act on this device: red text in every state, and never pressed.
  void UnavailableButton(const std::string& label, std::string_view tooltip, float width = 0.0f);
  // A caption, then on the same line a field of that width (0 fills the line) editing `text`.
  void TextField(std::string_view caption, const std::string& id, std::string& text,
                 float width = 0.0f);
  // As TextField, for a number: see NumberFieldValue; the field always shows `value`.
  void NumberField(std::string_view caption, const std::string& id, std::int32_t& value,
                   float width = 0.0f);
  // A field that shows the text and takes no typing.
  void ReadOnlyField(const std::string& id, const std::string& text, float width = 0.0f);
  enum class Wrap { AtTheEdge, No };
  void Label(std::string_view text, Wrap wrap = Wrap::AtTheEdge);
  // Centred in the space left on the line.
  void CentredLabel(std::string_view text);

  // A button was pressed or a field changed since the last call: the next frame must show what
  // that did.
  bool TakeActed() { return std::exchange(acted_, false); }
  // The tooltip of the control under the pointer in this frame; empty when none.
  const std::string& hoveredTooltip() const { return tooltip_; }

  void QueuePress(std::string label) { presses_.push_back(std::move(label)); }
  void QueueFill(std::string id, std::string text) { fills_[std::move(id)] = std::move(text); }
  bool hasQueued() const { return !presses_.empty() || !fills_.empty(); }
  // The queued presses and fills that no control of the last frame took, which are dropped.
  std::vector<std::string> TakeUntaken();
  // Every caption, label, button and field text the last frame showed, in drawing order.
  const std::vector<std::string>& shownTexts() const { return shown_; }

 private:
  void Hover(std::string_view tooltip);
  bool TakePress(const std::string& label);
  void Show(std::string_view text);

  std::string tooltip_;
  std::vector<std::string> presses_;
  std::map<std::string, std::string> fills_;
  std::vector<std::string> shown_;
  bool acted_ = false;
};

}  // namespace glint
