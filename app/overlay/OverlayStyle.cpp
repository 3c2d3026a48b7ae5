/*
 * Keeps the look and port of the overlay in one record, changes it a step at a time and carries it
 * through the app's load and save events. A change is written to the record first and announced
 * through onStyleChanged after it, so a listener that reads style() sees the new values. Loading
 * brings a stored record back into range before adopting it, and saving waits until a load has
 * delivered one.
 */
#include "overlay/OverlayStyle.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "engine/Log.h"
#include "persistence/DataManager.h"

namespace glint {

namespace {
// Below 1024 a port needs privileges the app never has.
constexpr int kLowestPort = 1024;
constexpr int kHighestPort = 65535;

// The record's switch of a line, writable when the record is.
template <typename Style>
auto& FlagOf(Style& style, OverlayStyle::Line line) {
  switch (line) {
    case OverlayStyle::Line::Encounters:
      return style.encounters;
    case OverlayStyle::Line::Odds:
      return style.odds;
    case OverlayStyle::Line::Chance:
      return style.chance;
    case OverlayStyle::Line::Method:
      return style.method;
    case OverlayStyle::Line::Game:
      return style.game;
    // Elapsed leaves the switch for the final return, so that every path yields a reference.
    case OverlayStyle::Line::Elapsed:
      break;
  }
  return style.elapsed;
}

}  // namespace

void OverlayStyle::OnBegin() {
  DataManager* data = DataManager::Instance();
  if (data == nullptr) {
    engine::LogError("Error: OverlayStyle can't keep the overlay's style without DataManager");
    return;
  }
  persistence_.push_back(data->onLoadUserData.Subscribe([this] { LoadData(); }));
  persistence_.push_back(data->onSaveUserData.Subscribe([this] { SaveData(); }));
}

bool OverlayStyle::Shows(Line line) const { return FlagOf(style_, line); }

void OverlayStyle::ChangeTextSize(int steps) {
  // From 40, three steps give 64 and ten give 96 rather than 120; negative steps stop at 16.
  style_.textSize = std::clamp(style_.textSize + steps * kTextStep, kSmallestText, kLargestText);
  onStyleChanged();
}

void OverlayStyle::NextColour() {
  // A colour missing from the list is treated like the last one: both lead to the first.
  const auto current = std::find(std::begin(kColours), std::end(kColours), style_.colour);
  const auto next = current == std::end(kColours) || current + 1 == std::end(kColours)
                        ? std::begin(kColours)
                        : current + 1;
  style_.colour = std::string(*next);
  onStyleChanged();
}

void OverlayStyle::ChangeOutline() {
  style_.outline = !style_.outline;
  onStyleChanged();
}

void OverlayStyle::ChangeLine(Line line) {
  bool& shown = FlagOf(style_, line);
  shown = !shown;
  onStyleChanged();
}

bool OverlayStyle::ChangePort(std::string_view text) {
  int port = 0;
  // The number has to fill the whole text: 8931 passes, while 8931px is refused because parsing
  // stops before the end.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (error != std::errc() || end != text.data() + text.size() || port < kLowestPort ||
      port > kHighestPort)
    return false;
  style_.port = port;
  onStyleChanged();
  return true;
}

void OverlayStyle::LoadData() {
  DataManager::LoadUserData<UserData>([this](UserData&& record) {
    isLoaded = true;
    // A stored port out of range is taken as the default rather than failing every start.
    if (record.port < kLowestPort || record.port > kHighestPort) record.port = kDefaultPort;
    record.textSize = std::clamp(record.textSize, kSmallestText, kLargestText);
    if (std::find(std::begin(kColours), std::end(kColours), record.colour) == std::end(kColours))
      record.colour = std::string(kColours[0]);
    style_ = std::move(record);
  });
}

void OverlayStyle::SaveData() {
  // Until a record has arrived, style_ is built on defaults that would overwrite what the store
  // keeps.
  if (!isLoaded) return;
  DataManager::SaveUserData(style_);
}

}  // namespace glint
