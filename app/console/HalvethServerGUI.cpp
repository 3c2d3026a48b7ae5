/*
 * Runs the console one frame at a time: Update asks the window for a frame, draws the page that
 * guiSelected names, then its Back button and the tooltip, and marks the scene dirty. Presses
 * change guiSelected through Open while the frame is still being drawn, so the new page's body
 * appears in the next one. controls_ gathers the tooltip as controls are drawn, which is why the
 * tooltip comes last. Dear ImGui's windows, child regions, fonts, colours and style values are
 * stacks here, closed in the reverse order of opening.
 */
#include "console/HalvethServerGUI.h"

#include <imgui.h>

#include <algorithm>
#include <utility>

#include "backend/facade/Login.h"
#include "engine/ImmediateWindow.h"
#include "engine/Scene.h"

namespace glint {

namespace {

constexpr const char* kTitle = "Halveth Server GUI";
constexpr float kDragStripHeight = 20.0f;
constexpr const char* kAPINames[] = {"Client"};

const char* DeviceName(HalvethServerGUI::DeviceType device) {
  switch (device) {
    case HalvethServerGUI::DeviceType::Editor:
      return "Editor";
    case HalvethServerGUI::DeviceType::iOS:
      return "iOS";
    case HalvethServerGUI::DeviceType::Android:
      return "Android";
  }
  return "";
}

// The console acts as the phone whose buttons it offers; the heading also says what it really
// runs on, so no one takes a desktop for a phone.
constexpr const char* kRunsOn =
#if defined(__ANDROID__)
    "Android";
#elif defined(__APPLE__)
    "macOS";
#elif defined(_WIN32)
    "Windows";
#elif defined(__linux__)
    "Linux";
#else
    "this computer";
#endif

// The enumerator's value is the index into the loaded fonts, so the fonts must be loaded in the
// enum's order.
ImFont* Font(engine::ImmediateFont font) {
  return ImGui::GetIO().Fonts->Fonts[static_cast<int>(font)];
}

}  // namespace

// Acting as Android on a Linux desktop gives "Dev: Android (on Linux)".
std::string HalvethServerGUI::HeadingDevice(DeviceType device) {
  return std::string("Dev: ") + DeviceName(device) + " (on " + kRunsOn + ")";
}

void HalvethServerGUI::Update() {
  // A script's press or fill is input too, and what the last frame's controls did shows in
  // this one.
  const bool changed =
      std::exchange(answered_, false) || controls_.hasQueued() || controls_.TakeActed();
  // When the window declines the frame, the last frame's controls and tooltip are kept and the
  // scene is not marked dirty.
  if (!window_.BeginFrame(changed)) return;
  controls_.BeginFrame();
  DrawWindow();
  window_.EndFrame();
  scene().MarkDirty();
}

// Only the selection changes here. A page opened from the menu is drawn next frame, but the Back
// button's test after the switch already sees it in this one.
void HalvethServerGUI::Open(GUIType page) { guiSelected = page; }

void HalvethServerGUI::DrawWindow() {
  const ImGuiStyle& style = ImGui::GetStyle();
  // The title bar is the strip that drags the window.
  ImGui::GetIO().ConfigWindowsMoveFromTitleBarOnly = true;
  // Padding above and below the title text makes the bar as high as the drag strip: a 13-point
  // font gets (20 - 13) / 2 = 3.5 on either side.
  ImGui::PushStyleVar(
      ImGuiStyleVar_FramePadding,
      ImVec2(style.FramePadding.x, (kDragStripHeight - ImGui::GetFontSize()) / 2.0f));
  // The position is imposed once, so a drag holds; the size is imposed on every frame.
  ImGui::SetNextWindowPos(ImVec2(windowRect.x, windowRect.y), ImGuiCond_Once);
  ImGui::SetNextWindowSize(ImVec2(windowRect.width, windowRect.height), ImGuiCond_Always);
  ImGui::Begin(kTitle, nullptr,
               ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar);
  // Begin has laid out the title bar by now; popping here gives the controls inside their normal
  // padding back.
  ImGui::PopStyleVar();
  // Copied back so that windowRect follows the window when it is dragged.
  const ImVec2 position = ImGui::GetWindowPos();
  windowRect.x = position.x;
  windowRect.y = position.y;
  device = DeviceType::Android;

  // The page scrolls above the "Back" button, which stays where it is.
  ImGui::BeginChild("page",
                    ImVec2(0.0f, backRect.y - ImGui::GetCursorPosY() - style.ItemSpacing.y));
  switch (guiSelected) {
    case GUIType::None:
      DrawMainMenu();
      break;
    case GUIType::Login:
      DrawLoginPage();
      break;
    case GUIType::Data:
      DrawDataPage();
      break;
    case GUIType::Statistic:
      DrawStatisticPage();
      break;
    case GUIType::Leaderboard:
      DrawLeaderboardPage();
      break;
    case GUIType::User:
      DrawUserPage();
      break;
    case GUIType::Items:
      DrawItemsPage();
      break;
    case GUIType::Content:
      DrawContentPage();
      break;
    case GUIType::Purchase:
      break;
  }
  // Dear ImGui wants EndChild after every BeginChild, whatever was visible. Back is then placed in
  // the window itself, outside the scrolling page.
  ImGui::EndChild();

  if (guiSelected != GUIType::None) {
    ImGui::SetCursorPos(ImVec2(backRect.x, backRect.y));
    if (controls_.Button("Back", "Back to the menu", backRect.width, backRect.height))
      Open(GUIType::None);
  }
  DrawTooltip();
  ImGui::End();
}

void HalvethServerGUI::DrawTooltip() {
  const std::string& tooltip = controls_.hoveredTooltip();
  if (tooltip.empty()) return;
  // Pushed before measuring, because the width and line height below must be those of the small
  // font.
  ImGui::PushFont(Font(engine::ImmediateFont::Small));
  // Aligned to the lower left of its rectangle, but moved left as far as a long one needs to
  // end inside the window.
  const float room = ImGui::GetWindowContentRegionMax().x - ImGui::CalcTextSize(tooltip.c_str()).x;
  // If the content ends at 292, a text 100 wide leaves room 192 and starts there instead of at
  // 234.5; one 30 wide leaves 262 and stays at 234.5. A text wider than 292 starts at 0 and runs
  // past the edge.
  ImGui::SetCursorPos(ImVec2(std::max(0.0f, std::min(tooltipRect.x, room)),
                             tooltipRect.bottom() - ImGui::GetTextLineHeight()));
  controls_.Label(tooltip, ConsoleControls::Wrap::No);
  ImGui::PopFont();
}

void HalvethServerGUI::DrawHeading(std::string_view title, bool apiChoice) {
  ImGui::PushFont(Font(engine::ImmediateFont::Bold));
  controls_.CentredLabel(title);
  ImGui::PopFont();

  const float lineHeight = ImGui::GetFrameHeightWithSpacing() + ImGui::GetStyle().WindowPadding.y;
  ImGui::BeginChild("heading", ImVec2(0.0f, lineHeight), true, ImGuiWindowFlags_NoScrollbar);
  ImGui::AlignTextToFramePadding();
  controls_.Label("ClientID:");
  ImGui::SameLine();
  const std::string devicePart = HeadingDevice(device);
  const float deviceWidth = ImGui::CalcTextSize(devicePart.c_str()).x;
  // What remains of the line after the device text and one gap, so a long player identifier cannot
  // push the device off the line.
  const float fieldWidth =
      ImGui::GetContentRegionAvail().x - deviceWidth - ImGui::GetStyle().ItemSpacing.x;
  if (HalvethServer::Login::isLogged()) {
    controls_.ReadOnlyField("playerId", HalvethServer::Login::playerId(), fieldWidth);
    ImGui::SameLine();
  } else if (guiSelected != GUIType::Login) {
    if (controls_.Button("Login##heading", "Opens the sign-in page", 60.0f)) Open(GUIType::Login);
    ImGui::SameLine();
  }
  ImGui::SetCursorPosX(ImGui::GetWindowContentRegionMax().x - deviceWidth);
  controls_.Label(devicePart);
  ImGui::EndChild();

  if (!apiChoice) return;
  // A toolbar: the chosen name's button is drawn pressed.
  for (int i = 0; i < static_cast<int>(std::size(kAPINames)); ++i) {
    if (i > 0) ImGui::SameLine(0.0f, 0.0f);
    if (api == i)
      ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
    // Dear ImGui hides what follows "##" but counts it in the control's identity, so "Client##api"
    // shows as "Client".
    const bool chosen =
        controls_.Button(std::string(kAPINames[i]) + "##api", "Calls made as a client");
    if (api == i) ImGui::PopStyleColor();
    // Changed only after the pop: both tests of api must agree within one pass, or the colour
    // stack would be left unbalanced.
    if (chosen) api = i;
  }
  ImGui::SameLine(0.0f, 5.0f);
  controls_.Label(kAPINames[api]);
}

void HalvethServerGUI::DrawMainMenu() {
  DrawHeading("Options", false);
  // "Purchase/Items" leads to the Items page; no entry opens GUIType::Purchase, which draws no
  // body.
  const std::pair<const char*, GUIType> entries[] = {{"Login", GUIType::Login},
                                                     {"User/Friends", GUIType::User},
                                                     {"Statistics", GUIType::Statistic},
                                                     {"Player Data", GUIType::Data},
                                                     {"Leaderboards", GUIType::Leaderboard},
                                                     {"Purchase/Items", GUIType::Items},
                                                     {"Content", GUIType::Content}};
  for (const auto& [caption, page] : entries)
    if (controls_.Button(caption, std::string("Opens the page ") + caption, -1.0f)) Open(page);
}

}  // namespace glint
