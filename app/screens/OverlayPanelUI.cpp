/*
 * Shows the overlay's style and address in the labels the template made, and passes a typed port
 * on to the style. Changes run one way: a control alters OverlayStyle, its onStyleChanged event
 * calls ShowStyle, and that redraws the labels from the stored style. The address also depends on
 * the server and its viewers, so Update checks it separately on every call.
 */
#include "screens/OverlayPanelUI.h"

#include <charconv>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageManager.h"
#include "localisation/Placeholders.h"
#include "overlay/OverlayManager.h"
#include "screens/OptionsPanelUI.h"

namespace glint {

namespace {

// Falls back to the id itself when there is no language manager, so a label still says something.
std::string Text(const char* id) {
  LanguageManager* languages = LanguageManager::Instance();
  return languages != nullptr ? languages->GetText(id, LanguageManager::LanguageType::UI) : id;
}

// Reads seven characters, a sign and six hex digits: "#FF8000" gives red 1, green 128 / 255, about
// 0.5, and blue 0. Another length, or no leading hex digit after the sign, leaves the starting
// white.
engine::ui::Color ColourOf(const std::string& hex) {
  unsigned rgb = 0xFFFFFF;
  if (hex.size() == 7) std::from_chars(hex.data() + 1, hex.data() + hex.size(), rgb, 16);
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
          static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
          1.0f};
}

}  // namespace

void OverlayPanelUI::Start() {
  subscriptions_.push_back(style_.onStyleChanged.Subscribe([this] { ShowStyle(); }));
  if (fields_.portField != nullptr)
    subscriptions_.push_back(fields_.portField->onEndEdit.Subscribe(
        [this](const std::string& text) { ChangePort(text); }));
  ShowStyle();
}

void OverlayPanelUI::OnDestroy() { subscriptions_.clear(); }

void OverlayPanelUI::Update() {
  if (fields_.address == nullptr) return;
  const std::string text = AddressText();
  // Sets the text only when it differs, so an unchanged address does not touch the label.
  if (fields_.address->text() != text) fields_.address->SetText(text);
}

// Redraws here only on a refusal, which restores the field; an accepted port is left to the
// onStyleChanged subscription.
void OverlayPanelUI::ChangePort(const std::string& text) {
  // A port that is no port leaves the field showing the one in use.
  if (!style_.ChangePort(text)) ShowStyle();
}

std::string OverlayPanelUI::FilesText() const {
  const std::filesystem::path folder =
      engine::Engine::Current().platform().device().persistentDataPath;
  return FillPlaceholders(Text("Overlay Files"),
                          {{"*text*", (folder / OverlayManager::kTextFile).string()},
                           {"*html*", (folder / OverlayManager::kHtmlFile).string()}});
}

std::string OverlayPanelUI::AddressText() const {
  const std::string port = std::to_string(style_.style().port);
  std::string live;
  // An address in use comes first, then the reason serving failed; with neither, the overlay
  // counts as off and the text names the local address for the chosen port.
  if (const std::optional<std::string> address = overlay_.address())
    live = FillPlaceholders(
        Text("Overlay Live"),
        {{"*address*", *address}, {"*viewers*", std::to_string(overlay_.viewers())}});
  else if (!overlay_.serveFailure().empty())
    live = FillPlaceholders(Text("Overlay Not Served"), {{"*reason*", overlay_.serveFailure()}});
  else
    live = FillPlaceholders(Text("Overlay Off"), {{"*address*", "http://127.0.0.1:" + port + "/"}});
  return live;
}

void OverlayPanelUI::ShowStyle() {
  const OverlayStyle::UserData& style = style_.style();
  if (fields_.portField != nullptr) fields_.portField->SetText(std::to_string(style.port));
  if (fields_.portCaption != nullptr)
    fields_.portCaption->SetText(FillPlaceholders(
        Text("Overlay Port"), {{"*port*", std::to_string(OverlayStyle::kDefaultPort)}}));
  if (fields_.textSize != nullptr)
    fields_.textSize->SetText(std::to_string(style.textSize) + " px");
  if (fields_.colour != nullptr) {
    fields_.colour->SetText(style.colour);
    // Starts from the label's present style so that only the colour changes.
    engine::ui::TextStyle look = fields_.colour->style();
    look.color = ColourOf(style.colour);
    fields_.colour->SetStyle(look);
  }
  OptionsPanelUI::ShowSwitch(fields_.outline, style.outline);
  // Each line's button says which line it is, and whether the page shows it.
  constexpr const char* kLineCaptions[] = {"Encounters", "Odds", "Chance By Now",
                                           "Method",     "Game", "Duration"};
  // The captions are indexed by the line's enum value, so they must keep the enum's order and
  // cover kLineCount entries.
  for (int line = 0; line < OverlayStyle::kLineCount; ++line) {
    engine::ui::Text* text = fields_.lines[static_cast<std::size_t>(line)];
    if (text == nullptr) continue;
    OptionsPanelUI::ShowSwitch(text, style_.Shows(static_cast<OverlayStyle::Line>(line)));
    // ShowSwitch has just written the state, so this reads it back and puts the caption before it:
    // "On" becomes "Odds: On". The order of the two calls matters.
    text->SetText(Text(kLineCaptions[line]) + ": " + text->text());
  }
  if (fields_.files != nullptr) fields_.files->SetText(FilesText());
  // Brings the address up to date at once, as it may contain the port just changed.
  Update();
}

}  // namespace glint
