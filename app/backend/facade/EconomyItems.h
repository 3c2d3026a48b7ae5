#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "api/EconomyOperations.h"
#include "backend/facade/Economy.h"

namespace glint {

class HalvethServer::Economy::Items {
 public:
  Items() = delete;
  class Client;
};

// The catalogue, the stores and the signed-in player's inventory; `catalog` names the
// catalogue version.
class HalvethServer::Economy::Items::Client {
 public:
  using Callback = std::function<void()>;
  using StoreItemsCallback = std::function<void(const std::vector<service::StoreItem>&)>;
  using CatalogItemsCallback = std::function<void(const std::vector<service::CatalogItem>&)>;
  using InventoryCallback = std::function<void(const std::vector<service::ItemInstance>&)>;

  Client() = delete;

  static void GetStoreItems(const std::string& catalog, const std::string& store,
                            StoreItemsCallback resultCallback, Callback errorCallback = {});
  static void GetCatalogItems(const std::string& catalog, CatalogItemsCallback resultCallback,
                              Callback errorCallback = {});
  static void GetInventory(InventoryCallback resultCallback);
  // Uses up `amount` uses of the inventory item.
  static void ConsumeItem(const std::string& itemInstanceId, std::int32_t amount);
  // Opens the container item, with the key item `keyId` when it needs one.
  static void OpenItemsContainer(const std::string& catalog, const std::string& containerId);
  static void OpenItemsContainer(const std::string& catalog, const std::string& containerId,
                                 const std::string& keyId);
};

}  // namespace glint
