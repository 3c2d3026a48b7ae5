/*
 * Offers three leaderboard searches and shows the entries of whichever answered last. They share
 * the name and the number of results, and one callback replaces leaderboardResults whole for all
 * three; the player id field serves the search around a player alone.
 */
#include <imgui.h>

#include <string>

#include "backend/facade/Leaderboard.h"
#include "console/ConsoleTable.h"
#include "console/HalvethServerGUI.h"

namespace glint {

void HalvethServerGUI::DrawLeaderboardPage() {
  DrawHeading("Leaderboards & Prize Tables", true);
  if (api != static_cast<int>(APIType::Client)) return;
  using Leaderboard = HalvethServer::Leaderboard::Client;
  // The callback holds only the window's pointer and none of this function's locals, so it can run
  // after the page has been drawn.
  const auto answer = [this](const std::vector<service::LeaderboardEntry>& entries) {
    leaderboardResults = entries;
    Answered();
  };

  controls_.TextField("Leaderboard Name:", "leaderboardName", leaderboardName);
  controls_.NumberField("Number of results:", "maxResults", maxResults);
  if (controls_.Button("Search Leaderboard", "HalvethServer.Leaderboard.Client.GetLeaderboard",
                       -1.0f))
    Leaderboard::GetLeaderboard(leaderboardName, maxResults, answer);
  if (controls_.Button("Search Friends Leaderboard",
                       "HalvethServer.Leaderboard.Client.GetFriendsLeaderboard", -1.0f))
    Leaderboard::GetFriendsLeaderboard(leaderboardName, maxResults, answer);
  controls_.TextField("Glint PlayerID:", "leaderboardPlayerId", leaderboardPlayerId);
  if (controls_.Button("Search Around Player Leaderboard",
                       "HalvethServer.Leaderboard.Client.GetLeaderboardAroundPlayer", -1.0f))
    Leaderboard::GetLeaderboardAroundPlayer(leaderboardPlayerId, leaderboardName, maxResults,
                                            answer);

  controls_.Label("Leaderboard Results");
  // The table comes last because it stays open until the function returns; a control added after
  // it would land in its last cell.
  ConsoleTable table(controls_, "leaderboardResults",
                     {{"Rank", 0.0f}, {"Name", 0.0f}, {"Value", 0.0f}});
  for (const service::LeaderboardEntry& entry : leaderboardResults)
    table.Row({std::to_string(entry.position), entry.displayName, std::to_string(entry.statValue)});
}

}  // namespace glint
