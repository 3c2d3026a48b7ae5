/*
 * Shows one example record in two copies: titleCoins, which is only fetched and displayed here,
 * and coins, which can also be edited and stored. The buttons send the requests, and an answer
 * overwrites the copy that later frames draw.
 */
#include <imgui.h>

#include <string>

#include "backend/facade/Data.h"
#include "console/HalvethServerGUI.h"

namespace glint {

void HalvethServerGUI::DrawDataPage() {
  DrawHeading("Player Data", true);
  if (api != static_cast<int>(APIType::Client)) return;
  using Data = HalvethServer::Data::Client;
  const std::string typeName(Coins::key);

  controls_.Label("Example Title Data Class: " + typeName);
  controls_.Label("Gems: " + std::to_string(titleCoins.gems));
  controls_.Label("Gold: " + std::to_string(titleCoins.gold));
  controls_.Label("Token: " + std::to_string(titleCoins.tokens));
  if (controls_.Button("Get Title Data", "HalvethServer.Data.Client.GetTitleData", -1.0f))
    Data::GetTitleData<Coins>([this](const Coins& answer) {
      titleCoins = answer;
      Answered();
    });

  ImGui::Dummy(ImVec2(0.0f, 10.0f));
  controls_.Label("Example Data Class: " + typeName);
  // The fields edit coins in place, so "Set User Data" sends what they show, and an answer that
  // holds a record replaces edits not yet stored.
  controls_.NumberField("Gems:", "coins.gems", coins.gems);
  controls_.NumberField("Gold:", "coins.gold", coins.gold);
  controls_.NumberField("Token:", "coins.tokens", coins.tokens);
  if (controls_.Button("Set User Data", "HalvethServer.Data.Client.SetUserData", -1.0f))
    Data::SetUserData(coins);
  if (controls_.Button("Get User Data", "HalvethServer.Data.Client.GetUserData", -1.0f))
    Data::GetUserData<Coins>([this](const std::optional<Coins>& answer) {
      // A player who never stored the record answers with none, and the fields stay.
      if (answer) coins = *answer;
      Answered();
    });
}

}  // namespace glint
