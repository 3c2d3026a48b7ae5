/*
 * Writes analytics events to two places: a platform effect first, then a line appended to a file.
 * ToJson builds the parameters once and both outputs use them. The file is opened anew for each
 * event, so no handle is held between calls.
 */
#include "analytics/EventService.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace analytics {

namespace {
nlohmann::ordered_json ToJson(const EventParameters& parameters) {
  // Made an object up front, so that an event without parameters shows {} and not null.
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  // A plain element rather than a structured binding: clang 14 cannot capture the latter.
  for (const auto& parameter : parameters)
    std::visit([&object, &parameter](const auto& held) { object[parameter.first] = held; },
               parameter.second);
  return object;
}
}  // namespace

EventService::EventService(std::filesystem::path dataFolder, Reporting reporting)
    : file_(dataFolder.empty() ? std::filesystem::path() : dataFolder / kFileName),
      reporting_(reporting) {}

void EventService::LogEvent(std::string_view name, const EventParameters& parameters) {
  if (!isOn()) return;
  const nlohmann::ordered_json params = ToJson(parameters);
  engine::Engine::Current().platform().ReportEffect("analytics " + std::string(name) + " " +
                                                    params.dump());
  if (file_.empty()) return;
  const nlohmann::ordered_json line = {{"event", name}, {"params", params}};
  std::ofstream out(file_, std::ios::app);
  out << line.dump() << '\n';
  // Flushed before the check, since a buffered write shows its failure only then; a file that
  // couldn't be opened is caught here too.
  out.flush();
  if (!out)
    engine::LogWarning("Analytics: the event " + std::string(name) + " could not be kept in " +
                       file_.string());
}

}  // namespace analytics
