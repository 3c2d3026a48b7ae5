/*
 * Draws the console's captions, buttons and fields with ImGui and lets a script stand in for the
 * user. BeginFrame has to run before a frame's first control, since the texts drawn collect in
 * shown_ and the hovered control's tooltip stays in tooltip_ until then. Buttons look for their
 * label in presses_ and editable fields for their id in fills_, and taking an entry removes it.
 * Presses and edits set acted_, which the window takes in its next update.
 */
#include "console/ConsoleControls.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "console/NumberFieldText.h"

namespace glint {

namespace {

const ImVec4 kUnavailableText{1.0f, 0.25f, 0.25f, 1.0f};

// What ImGui shows of a label: the part before "##".
std::string_view Visible(std::string_view label) { return label.substr(0, label.find("##")); }

// Keeps a number field's text the number it reads as, while it is being typed into.
int RewriteAsNumber(ImGuiInputTextCallbackData* data) {
  if (data->EventFlag != ImGuiInputTextFlags_CallbackEdit) return 0;
  auto& value = *static_cast<std::int32_t*>(data->UserData);
  // Each edit is parsed at once, and the number goes straight to the caller's variable through
  // UserData.
  value = NumberFieldValue(std::string_view(data->Buf, static_cast<std::size_t>(data->BufTextLen)));
  const std::string shown = std::to_string(value);
  // The text is replaced through the callback's own functions because they keep ImGui's length and
  // cursor in step with the buffer.
  data->DeleteChars(0, data->BufTextLen);
  data->InsertChars(0, shown.c_str());
  return 0;
}

void Caption(std::string_view caption) {
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(caption.data(), caption.data() + caption.size());
  ImGui::SameLine();
}

void SetWidth(float width) { ImGui::SetNextItemWidth(width > 0.0f ? width : -1.0f); }

}  // namespace

void ConsoleControls::BeginFrame() {
  tooltip_.clear();
  shown_.clear();
}

void ConsoleControls::Show(std::string_view text) { shown_.emplace_back(text); }

void ConsoleControls::Hover(std::string_view tooltip) {
  if (!tooltip.empty() && ImGui::IsItemHovered()) tooltip_ = tooltip;
}

bool ConsoleControls::TakePress(const std::string& label) {
  const auto queued = std::find(presses_.begin(), presses_.end(), label);
  if (queued == presses_.end()) return false;
  // Only the first match goes, so a label queued twice presses its button in two draws.
  presses_.erase(queued);
  return true;
}

bool ConsoleControls::Button(const std::string& label, std::string_view tooltip, float width,
                             float height) {
  const bool pressed = ImGui::Button(label.c_str(), ImVec2(width, height));
  Hover(tooltip);
  Show(Visible(label));
  // TakePress stands on the left so that a queued press is used up even when the pointer pressed
  // the button in the same frame; the other way round it would stay queued and press again later.
  const bool acted = TakePress(label) || pressed;
  acted_ = acted_ || acted;
  return acted;
}

void ConsoleControls::UnavailableButton(const std::string& label, std::string_view tooltip,
                                        float width) {
  ImGui::PushStyleColor(ImGuiCol_Text, kUnavailableText);
  ImGui::Button(label.c_str(), ImVec2(width, 0.0f));
  ImGui::PopStyleColor();
  Hover(tooltip);
  Show(Visible(label));
  // A queued press is taken and dropped, so TakeUntaken does not report it as having found no
  // control.
  TakePress(label);
}

void ConsoleControls::TextField(std::string_view caption, const std::string& id, std::string& text,
                                float width) {
  Caption(caption);
  Show(caption);
  // The fill is applied before the field is drawn, so this frame already shows it.
  if (auto fill = fills_.find(id); fill != fills_.end()) {
    text = fill->second;
    fills_.erase(fill);
    acted_ = true;
  }
  SetWidth(width);
  if (ImGui::InputText(("##" + id).c_str(), &text)) acted_ = true;
  Show(text);
}

void ConsoleControls::NumberField(std::string_view caption, const std::string& id,
                                  std::int32_t& value, float width) {
  Caption(caption);
  Show(caption);
  if (auto fill = fills_.find(id); fill != fills_.end()) {
    value = NumberFieldValue(fill->second);
    fills_.erase(fill);
    acted_ = true;
  }
  // The text is rebuilt from value in each frame, so an edit lasts only through what
  // RewriteAsNumber stores there.
  std::string text = std::to_string(value);
  SetWidth(width);
  if (ImGui::InputText(("##" + id).c_str(), &text, ImGuiInputTextFlags_CallbackEdit,
                       RewriteAsNumber, &value))
    acted_ = true;
  Show(std::to_string(value));
}

void ConsoleControls::ReadOnlyField(const std::string& id, const std::string& text, float width) {
  std::string shown = text;
  SetWidth(width);
  ImGui::InputText(("##" + id).c_str(), &shown, ImGuiInputTextFlags_ReadOnly);
  Show(text);
}

void ConsoleControls::Label(std::string_view text, Wrap wrap) {
  // Long names and news wrap at the edge of their column rather than vanish past it.
  ImGui::PushTextWrapPos(wrap == Wrap::AtTheEdge ? 0.0f : -1.0f);
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::PopTextWrapPos();
  Show(text);
}

void ConsoleControls::CentredLabel(std::string_view text) {
  const float room = ImGui::GetContentRegionAvail().x;
  const float width = ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
  // With 200 free and a text 80 wide the cursor moves right by 60; a text wider than the room
  // starts at the left and wraps.
  if (room > width) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (room - width) / 2.0f);
  Label(text);
}

std::vector<std::string> ConsoleControls::TakeUntaken() {
  std::vector<std::string> untaken = std::move(presses_);
  // Presses come first in the order queued, then the ids of the fills in the map's sorted order.
  for (auto& [id, text] : fills_) untaken.push_back(id);
  presses_.clear();
  fills_.clear();
  return untaken;
}

}  // namespace glint
