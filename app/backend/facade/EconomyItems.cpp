/*
 * Covers the catalogue, store and inventory side of the economy. The three reading calls go
 * through facade::Send, which unpacks the answer for a callback, while consuming an item and
 * opening a container go through facade::SendLogged and report only to the log. A caller that
 * needs the inventory after such a change therefore has to ask for it with GetInventory.
 */
#include "backend/facade/EconomyItems.h"

#include <utility>

#include "backend/facade/FacadeCall.h"

namespace glint {

namespace {
// Shared by both OpenItemsContainer overloads, so that opening with or without a key logs the same
// line; each makes its own std::string from it.
constexpr std::string_view kContainerOpened = "Items Container Opened";
}  // namespace

void HalvethServer::Economy::Items::Client::GetStoreItems(const std::string& catalog,
                                                          const std::string& store,
                                                          StoreItemsCallback resultCallback,
                                                          Callback errorCallback) {
  // The catalogue version and the store go together in the request, as a store is looked up within
  // one version. The two callbacks are moved to separate places: the result callback into the
  // lambda, the error callback to Send itself.
  facade::Send(
      service::GetStoreItemsRequest{.catalogVersion = catalog, .storeId = store},
      [resultCallback = std::move(resultCallback)](service::GetStoreItemsRequest::Result result) {
        engine::LogInfo("Store items gotten");
        facade::Notify(resultCallback, result.store);
      },
      facade::kErrorLine, std::move(errorCallback));
}

void HalvethServer::Economy::Items::Client::GetCatalogItems(const std::string& catalog,
                                                            CatalogItemsCallback resultCallback,
                                                            Callback errorCallback) {
  facade::Send(
      service::GetCatalogItemsRequest{.catalogVersion = catalog},
      [resultCallback = std::move(resultCallback)](service::GetCatalogItemsRequest::Result result) {
        engine::LogInfo("Catalog items gotten");
        // The vector belongs to the result held by this lambda, so a callback that wants the items
        // later has to copy them.
        facade::Notify(resultCallback, result.catalog);
      },
      facade::kErrorLine, std::move(errorCallback));
}

void HalvethServer::Economy::Items::Client::GetInventory(InventoryCallback resultCallback) {
  // The request carries no player, and a failure is only logged, so the callback may never run.
  facade::Send(
      service::GetUserInventoryRequest{},
      [resultCallback =
           std::move(resultCallback)](service::GetUserInventoryRequest::Result result) {
        engine::LogInfo("Invetory Gotten");
        facade::Notify(resultCallback, result.inventory);
      },
      facade::kErrorLine);
}

void HalvethServer::Economy::Items::Client::ConsumeItem(const std::string& itemInstanceId,
                                                        std::int32_t amount) {
  // The amount is passed on as given, with no check here against zero, negative values or the uses
  // that are left.
  facade::SendLogged(
      service::ConsumeItemRequest{.itemInstanceId = itemInstanceId, .consumeCount = amount},
      "Item Consumed", facade::kErrorLine);
}

void HalvethServer::Economy::Items::Client::OpenItemsContainer(const std::string& catalog,
                                                               const std::string& containerId) {
  // The missing key is sent as no value at all, which differs from naming a key with an empty
  // identifier.
  facade::SendLogged(service::UnlockContainerInstanceRequest{.catalogVersion = catalog,
                                                             .containerItemInstanceId = containerId,
                                                             .keyItemInstanceId = std::nullopt},
                     std::string(kContainerOpened), facade::kErrorLine);
}

void HalvethServer::Economy::Items::Client::OpenItemsContainer(const std::string& catalog,
                                                               const std::string& containerId,
                                                               const std::string& keyId) {
  // Both identifiers are those of item instances the player holds, not of catalogue entries, as
  // the request's field names show.
  facade::SendLogged(service::UnlockContainerInstanceRequest{.catalogVersion = catalog,
                                                             .containerItemInstanceId = containerId,
                                                             .keyItemInstanceId = keyId},
                     std::string(kContainerOpened), facade::kErrorLine);
}

}  // namespace glint
