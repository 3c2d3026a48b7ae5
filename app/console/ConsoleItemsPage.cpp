/*
 * Draws the economy page: the gem balance, the items of a store and the player's inventory. The
 * lists and the balance are members filled by the answers to earlier requests, and each frame
 * draws them as they stand. Buying and consuming pass no callback, so the balance and lists on
 * show change only when a button that asks for them is pressed again.
 */
#include <imgui.h>

#include <string>

#include "backend/facade/EconomyItems.h"
#include "backend/facade/EconomyPurchase.h"
#include "backend/facade/EconomyVirtualCurrency.h"
#include "console/ConsoleTable.h"
#include "console/HalvethServerGUI.h"

namespace glint {

namespace {

// Both balance buttons send this code, while a purchase sends the code of the price beside its
// button.
constexpr const char* kGemsCode = "GM";

// A bordered box as high as the given number of lines of controls.
void BeginBox(const std::string& id, std::size_t lines) {
  // With a line height of 23 and a padding of 8, three lines make a box 3 * 23 + 2 * 8 = 85 high.
  ImGui::BeginChild(id.c_str(),
                    ImVec2(0.0f, ImGui::GetFrameHeightWithSpacing() * static_cast<float>(lines) +
                                     ImGui::GetStyle().WindowPadding.y * 2.0f),
                    true, ImGuiWindowFlags_NoScrollbar);
}

}  // namespace

void HalvethServerGUI::DrawItemsPage() {
  DrawHeading("Purchase/Items", true);
  if (api != static_cast<int>(APIType::Client)) return;
  using Economy = HalvethServer::Economy;
  // Adding and subtracting share this callback, which sets gems to the answer instead of working
  // out the sum here.
  const auto balance = [this](std::int32_t answer) {
    gems = answer;
    Answered();
  };

  // The caption changes with the balance but the id does not, so ImGui and a queued fill still
  // find the same field.
  controls_.NumberField("Gems: " + std::to_string(gems), "currencyAmount", currencyAmount);
  if (controls_.Button("Add##currency",
                       "HalvethServer.Economy.VirtualCurrency.Client.AddVirtualCurrency", -1.0f))
    Economy::VirtualCurrency::Client::AddVirtualCurrency(kGemsCode, currencyAmount, balance);
  if (controls_.Button("Subtract",
                       "HalvethServer.Economy.VirtualCurrency.Client.SubtractVirtualCurrency",
                       -1.0f))
    Economy::VirtualCurrency::Client::SubtractVirtualCurrency(kGemsCode, currencyAmount, balance);
  controls_.TextField("Catalog Name:", "catalogName", catalogName);
  controls_.TextField("Store Name:", "storeName", storeName, 130.0f);
  if (controls_.Button("Get Store Items", "HalvethServer.Economy.Items.Client.GetStoreItems",
                       -1.0f))
    Economy::Items::Client::GetStoreItems(catalogName, storeName,
                                          [this](const std::vector<service::StoreItem>& answer) {
                                            storeItems = answer;
                                            Answered();
                                          });
  if (controls_.Button("Get Inventory Items", "HalvethServer.Economy.Items.Client.GetInventory",
                       -1.0f))
    Economy::Items::Client::GetInventory([this](const std::vector<service::ItemInstance>& answer) {
      inventoryItems = answer;
      Answered();
    });

  // The header is a table without rows, closed by its own scope so that the boxes below are not
  // drawn inside its last cell.
  controls_.Label("Store Items");
  { ConsoleTable header(controls_, "storeHeader", {{"Id", 130.0f}, {"VC", 0.0f}, {"", 0.0f}}); }
  for (const service::StoreItem& item : storeItems) {
    // An item without prices still gets one line, which its id needs.
    BeginBox("store " + item.itemId, std::max<std::size_t>(1, item.virtualCurrencyPrices.size()));
    controls_.Label(item.itemId);
    // The prices in the column of the header's "VC", one a row.
    ImGui::SameLine(130.0f);
    // The group makes each price line start at the column's left edge; without it the second would
    // fall back to the edge of the box.
    ImGui::BeginGroup();
    for (const auto& [code, price] : item.virtualCurrencyPrices) {
      controls_.Label(code + ": " + std::to_string(price));
      ImGui::SameLine();
      // The item and the currency code in the label tell the "Buy" buttons apart, and the request
      // carries the very price shown on the line.
      if (controls_.Button("Buy##" + item.itemId + code,
                           "HalvethServer.Economy.Purchase.Client.Purchase"))
        Economy::Purchase::Client::Purchase(catalogName, storeName, item.itemId, price, code);
    }
    ImGui::EndGroup();
    ImGui::EndChild();
  }

  controls_.Label("Inventory Items");
  {
    ConsoleTable header(controls_, "inventoryHeader",
                        {{"Id", 130.0f}, {"Name", 0.0f}, {"Currency", 0.0f}});
  }
  for (const service::ItemInstance& item : inventoryItems) {
    // The box is named by the instance because several instances of one item can be held.
    BeginBox("inventory " + item.itemInstanceId, 3);
    {
      ConsoleTable row(controls_, "inventoryRow", {{"", 130.0f}, {"", 0.0f}, {"", 0.0f}});
      row.Row({item.itemId, item.displayName,
               std::to_string(item.unitPrice) + " " + item.unitCurrency});
    }
    // The label names the item but the request names the instance, so with two instances of one
    // item a queued press is taken by the one drawn first.
    if (controls_.Button("Consume##" + item.itemId,
                         "HalvethServer.Economy.Items.Client.ConsumeItem", -1.0f))
      Economy::Items::Client::ConsumeItem(item.itemInstanceId, 1);
    ImGui::EndChild();
  }
}

}  // namespace glint
