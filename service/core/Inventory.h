#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/EconomyOperations.h"
#include "api/Outcome.h"
#include "core/RequestContext.h"

namespace service {

std::optional<CatalogItem> FindCatalogItem(RequestContext& ctx, const std::string& catalogVersion,
                                           const std::string& itemId);

// The store's prices of the item (the catalogue's where the store sets none); empty when the
// store does not sell it.
std::optional<CurrencyAmounts> StorePrices(RequestContext& ctx, const std::string& catalogVersion,
                                           const std::string& storeId, const std::string& itemId);

// Puts a new instance of the item in the caller's inventory.
ItemInstance GrantItem(RequestContext& ctx, const std::string& catalogVersion,
                       const CatalogItem& item, std::int32_t unitPrice,
                       const std::string& unitCurrency);

// The caller's instance, locked for a change; empty when the caller has none by that id.
std::optional<ItemInstance> LockOwnInstance(RequestContext& ctx, const std::string& instanceId);

// Takes `count` uses off the instance, removing it when none are left; returns the uses left.
std::int32_t UseUp(RequestContext& ctx, const ItemInstance& instance, std::int32_t count);

// Every instance the caller holds, oldest first.
std::vector<ItemInstance> OwnInventory(RequestContext& ctx);

ServiceError NoSuchInstance();

}  // namespace service
