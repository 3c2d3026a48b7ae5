#pragma once

#include <filesystem>
#include <string_view>

#include "analytics/EventParameters.h"

namespace analytics {

enum class Reporting { On, Off };

// Keeps each event as one JSON line in "analytics.jsonl" of the data folder and reports it as
// the platform effect "analytics EVENT {params}". Off, it keeps and reports nothing.
class EventService {
 public:
  // Without a data folder events are reported but kept nowhere.
  EventService(std::filesystem::path dataFolder, Reporting reporting);

  void LogEvent(std::string_view name, const EventParameters& parameters = {});
  bool isOn() const { return reporting_ == Reporting::On; }

  static constexpr const char* kFileName = "analytics.jsonl";

 private:
  std::filesystem::path file_;
  Reporting reporting_;
};

}  // namespace analytics
