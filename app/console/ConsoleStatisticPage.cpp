/*
 * Draws the statistics page, which works on two separate inputs: "Update" sends the single name,
 * version and value in the fields, while "Search Statistics" asks for all the names in the list.
 * The answer fills the table at the bottom.
 */
#include <imgui.h>

#include "backend/facade/Statistics.h"
#include "console/ConsoleTable.h"
#include "console/HalvethServerGUI.h"
#include "console/StatisticNames.h"

namespace glint {

void HalvethServerGUI::DrawStatisticPage() {
  DrawHeading("Statistics", true);
  if (api != static_cast<int>(APIType::Client)) return;
  using Statistics = HalvethServer::Statistics::Client;
  controls_.NumberField("Version:", "version", version, 30.0f);
  ImGui::SameLine();
  controls_.NumberField("Value:", "value", value, 100.0f);
  controls_.TextField("Name:", "statName", statName);
  if (controls_.Button("Add##statistic", "Adds the name to the list searched", 40.0f))
    AddStatisticName(statistics, statName);
  ImGui::SameLine();
  if (controls_.Button("Update", "HalvethServer.Statistics.Client.UpdateStatistic", 55.0f))
    Statistics::UpdateStatistic(statName, static_cast<std::uint32_t>(version), value);

  controls_.Label("Statistics");
  ImGui::BeginChild("statistics", ImVec2(0.0f, ImGui::GetFrameHeightWithSpacing() * 3.0f), true);
  for (std::size_t i = 0; i < statistics.size(); ++i) {
    controls_.Label(statistics[i]);
    // The button is as wide as the space kept for it, so it ends at the right edge: with the edge
    // at 292 it starts at 217.
    ImGui::SameLine(ImGui::GetContentRegionMax().x - 75.0f);
    if (controls_.Button("Remove##" + statistics[i], "Removes the name from the list", 75.0f)) {
      statistics.erase(statistics.begin() + static_cast<std::ptrdiff_t>(i));
      // Erasing shifts the later names down, so the loop stops here. The names after the removed
      // one are missing for this frame, and the press makes the next one draw them again.
      break;
    }
  }
  ImGui::EndChild();

  if (controls_.Button("Search Statistics", "HalvethServer.Statistics.Client.GetStatistics", -1.0f))
    Statistics::GetStatistics(statistics, [this](const std::vector<service::Statistic>& answer) {
      client_statistics = answer;
      Answered();
    });
  ConsoleTable table(controls_, "clientStatistics",
                     {{"Name", 130.0f}, {"Value", 0.0f}, {"Version", 0.0f}});
  for (const service::Statistic& statistic : client_statistics)
    table.Row({statistic.name, std::to_string(statistic.value), std::to_string(statistic.version)});
}

}  // namespace glint
