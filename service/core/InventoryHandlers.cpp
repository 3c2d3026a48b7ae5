/*
 * Lists catalogues, stores and the caller's inventory, and lets the caller use up items or open
 * containers. The listings skip entries that cannot be read. The two changing operations lock the
 * instance first, check it under that lock and call UseUp last. Opening a container makes several
 * writes before its last check, so it depends on the rollback that follows a refusal.
 */
#include "codec/JsonValue.h"
#include "core/Handlers.h"
#include "core/Inventory.h"
#include "core/Validation.h"
#include "core/Wallet.h"

namespace service {

Outcome<GetCatalogItemsRequest::Result> Handle(RequestContext& ctx,
                                               const GetCatalogItemsRequest& request) {
  if (auto refusal =
          RequireText("catalogVersion", request.catalogVersion, ctx.settings.limits.idBytes)) {
    return *refusal;
  }
  GetCatalogItemsRequest::Result result;
  for (const SqlRow& row :
       ctx.tx.Query("SELECT item_id FROM catalog_items WHERE title_id = ? AND catalog_version = ? "
                    "ORDER BY position",
                    {ctx.titleId, request.catalogVersion})) {
    // An unreadable item is left out and the rest are still listed. If none can be read, the
    // answer is the same as for an unknown catalogue.
    if (auto item = FindCatalogItem(ctx, request.catalogVersion, row.Text(0))) {
      result.catalog.push_back(std::move(*item));
    }
  }
  if (result.catalog.empty()) return Fail(ErrorCode::NotFound, "No such catalogue");
  return result;
}

Outcome<GetStoreItemsRequest::Result> Handle(RequestContext& ctx,
                                             const GetStoreItemsRequest& request) {
  const FieldLimits& limits = ctx.settings.limits;
  if (auto refusal = RequireText("catalogVersion", request.catalogVersion, limits.idBytes)) {
    return *refusal;
  }
  if (auto refusal = RequireText("storeId", request.storeId, limits.idBytes)) return *refusal;
  GetStoreItemsRequest::Result result;
  for (const SqlRow& row : ctx.tx.Query(
           "SELECT item_id FROM store_items WHERE title_id = ? AND catalog_version = ? AND "
           "store_id = ? ORDER BY position",
           {ctx.titleId, request.catalogVersion, request.storeId})) {
    const std::string itemId = row.Text(0);
    // The prices may be the catalogue's, as StorePrices falls back to them when the store sets
    // none.
    if (auto prices = StorePrices(ctx, request.catalogVersion, request.storeId, itemId)) {
      result.store.push_back(StoreItem{itemId, std::move(*prices)});
    }
  }
  if (result.store.empty()) return Fail(ErrorCode::NotFound, "No such store");
  return result;
}

Outcome<GetUserInventoryRequest::Result> Handle(RequestContext& ctx,
                                                const GetUserInventoryRequest&) {
  return GetUserInventoryRequest::Result{OwnInventory(ctx), Balances(ctx)};
}

Outcome<ConsumeItemRequest::Result> Handle(RequestContext& ctx, const ConsumeItemRequest& request) {
  if (auto refusal =
          RequireText("itemInstanceId", request.itemInstanceId, ctx.settings.limits.idBytes)) {
    return *refusal;
  }
  if (auto refusal = RequirePositive("consumeCount", request.consumeCount)) return *refusal;
  const auto instance = LockOwnInstance(ctx, request.itemInstanceId);
  if (!instance) return NoSuchInstance();
  // UseUp would delete an item without a use count, so it must be turned away here.
  if (!instance->remainingUses) {
    return Fail(ErrorCode::InvalidRequest, "That item is not used up by use");
  }
  // Also guards UseUp, which would accept 5 uses from an item with 3 and just remove it.
  if (*instance->remainingUses < request.consumeCount) {
    return Fail(ErrorCode::InvalidRequest,
                "That item has only " + std::to_string(*instance->remainingUses) + " uses left");
  }
  return ConsumeItemRequest::Result{request.itemInstanceId,
                                    UseUp(ctx, *instance, request.consumeCount)};
}

Outcome<GrantResult> Handle(RequestContext& ctx, const UnlockContainerInstanceRequest& request) {
  const FieldLimits& limits = ctx.settings.limits;
  if (auto refusal =
          RequireText("containerItemInstanceId", request.containerItemInstanceId, limits.idBytes)) {
    return *refusal;
  }
  if (auto refusal =
          LimitText("keyItemInstanceId", request.keyItemInstanceId.value_or(""), limits.idBytes)) {
    return *refusal;
  }
  const auto container = LockOwnInstance(ctx, request.containerItemInstanceId);
  // An instance from another catalogue version than the request names is answered like a missing
  // one.
  if (!container || container->catalogVersion != request.catalogVersion) return NoSuchInstance();
  const auto item = FindCatalogItem(ctx, container->catalogVersion, container->itemId);
  if (!item || !item->container) {
    return Fail(ErrorCode::InvalidRequest, "That item is not a container");
  }
  const ContainerContents& contents = *item->container;
  std::optional<ItemInstance> key;
  // A key sent for a container that needs none is ignored: it is neither locked nor used up.
  if (contents.keyItemId) {
    if (request.keyItemInstanceId) key = LockOwnInstance(ctx, *request.keyItemInstanceId);
    // Covers a key that was not sent, one the caller does not hold and one of the wrong item.
    if (!key || key->itemId != *contents.keyItemId) {
      return Fail(ErrorCode::InvalidRequest, "That container opens only with its key item");
    }
  }
  GrantResult result;
  for (const std::string& itemId : contents.itemContents) {
    const auto granted = FindCatalogItem(ctx, container->catalogVersion, itemId);
    if (!granted) {
      ctx.log.Error("Container " + item->itemId + " holds " + itemId +
                    ", which its catalogue lacks; it stays closed");
      // Items granted in earlier rounds of this loop are undone by the rollback, so the player
      // never gets part of the contents.
      return Fail(ErrorCode::Conflict, "That container cannot be opened now");
    }
    // Contents were not bought one by one, so they carry price 0 and no currency.
    result.grantedItems.push_back(GrantItem(ctx, container->catalogVersion, *granted, 0, ""));
  }
  for (const auto& [currency, amount] : contents.virtualCurrencyContents) {
    const auto balance = ChangeBalance(ctx, currency, amount);
    if (!balance) return balance.error();
    // The new balance, not the amount received: 50 found on top of 20 is reported as 70.
    result.virtualCurrency[currency] = balance.value();
  }
  // One use per opening: a container with 3 uses stays with 2, while one without a use count is
  // removed.
  UseUp(ctx, *container, 1);
  // The key loses a use under the same rule, so a key without a use count is gone after one
  // opening.
  if (key) UseUp(ctx, *key, 1);
  return result;
}

}  // namespace service
