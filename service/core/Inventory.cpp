#include "core/Inventory.h"

#include "codec/JsonValue.h"
#include "security/Random.h"

namespace service {
namespace {

constexpr std::size_t kInstanceIdBytes = 8;
// One list serves the insert and both selects. InstanceFrom reads by position and GrantItem binds
// in this order, so a change here must be made in both.
constexpr std::string_view kInstanceColumns =
    "instance_id, item_id, catalog_version, display_name, remaining_uses, unit_price, "
    "unit_currency, acquired_at";

ItemInstance InstanceFrom(const SqlRow& row) {
  ItemInstance instance;
  instance.itemInstanceId = row.Text(0);
  instance.itemId = row.Text(1);
  instance.catalogVersion = row.Text(2);
  instance.displayName = row.Text(3);
  // NULL means the item has no use count, which is not the same as zero uses left.
  if (auto uses = row.OptionalInt(4)) instance.remainingUses = static_cast<std::int32_t>(*uses);
  instance.unitPrice = static_cast<std::int32_t>(row.Int(5));
  instance.unitCurrency = row.Text(6);
  instance.purchaseDate = FromMs(row.Int(7));
  return instance;
}

}  // namespace

ServiceError NoSuchInstance() {
  return Fail(ErrorCode::NotFound, "No such item in the player's inventory");
}

std::optional<CatalogItem> FindCatalogItem(RequestContext& ctx, const std::string& catalogVersion,
                                           const std::string& itemId) {
  const auto rows = ctx.tx.Query(
      "SELECT item FROM catalog_items WHERE title_id = ? AND catalog_version = ? AND item_id = ?",
      {ctx.titleId, catalogVersion, itemId});
  if (rows.empty()) return std::nullopt;
  // With exceptions off, malformed text gives a discarded value here instead of a throw outside
  // the try block.
  const Json json = Json::parse(rows.front().Text(0), nullptr, false);
  try {
    return FromJson<CatalogItem>(json, "item");
  } catch (const CodecError& error) {
    ctx.log.Error("Catalogue item " + itemId + " is unreadable: " + error.what());
    // Callers cannot tell an unreadable item from a missing one; only the log shows the
    // difference.
    return std::nullopt;
  }
}

std::optional<CurrencyAmounts> StorePrices(RequestContext& ctx, const std::string& catalogVersion,
                                           const std::string& storeId, const std::string& itemId) {
  const auto rows = ctx.tx.Query(
      "SELECT prices FROM store_items WHERE title_id = ? AND catalog_version = ? AND "
      "store_id = ? AND item_id = ?",
      {ctx.titleId, catalogVersion, storeId, itemId});
  if (rows.empty()) return std::nullopt;
  try {
    auto prices =
        FromJson<CurrencyAmounts>(Json::parse(rows.front().Text(0), nullptr, false), "prices");
    // A readable but empty price list means the store sets no price of its own, and the catalogue
    // decides below.
    if (!prices.empty()) return prices;
  } catch (const CodecError& error) {
    ctx.log.Error("Store prices of " + itemId + " are unreadable: " + error.what());
    // No fallback to the catalogue here: the store may have meant another price, so the item
    // counts as not sold.
    return std::nullopt;
  }
  const auto item = FindCatalogItem(ctx, catalogVersion, itemId);
  if (!item) return std::nullopt;
  return item->virtualCurrencyPrices;
}

ItemInstance GrantItem(RequestContext& ctx, const std::string& catalogVersion,
                       const CatalogItem& item, std::int32_t unitPrice,
                       const std::string& unitCurrency) {
  ItemInstance instance{RandomHex(kInstanceIdBytes),
                        item.itemId,
                        catalogVersion,
                        item.displayName,
                        item.usageCount,
                        unitPrice,
                        unitCurrency,
                        ctx.now};
  ctx.tx.Write(
      "INSERT INTO inventory (title_id, player_id, " + std::string(kInstanceColumns) +
          ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {ctx.titleId, ctx.playerId, instance.itemInstanceId, instance.itemId, instance.catalogVersion,
       instance.displayName,
       instance.remainingUses ? SqlValue(std::int64_t{*instance.remainingUses}) : SqlValue(),
       std::int64_t{unitPrice}, unitCurrency, ctx.NowMs()});
  return instance;
}

std::optional<ItemInstance> LockOwnInstance(RequestContext& ctx, const std::string& instanceId) {
  // The row lock holds the use count still between the caller's check and UseUp; without it two
  // requests could spend the same use.
  const auto rows = ctx.tx.Query("SELECT " + std::string(kInstanceColumns) +
                                     " FROM inventory WHERE title_id = ? AND player_id = ? AND "
                                     "instance_id = ?",
                                 {ctx.titleId, ctx.playerId, instanceId}, RowLock::ForUpdate);
  if (rows.empty()) return std::nullopt;
  return InstanceFrom(rows.front());
}

std::int32_t UseUp(RequestContext& ctx, const ItemInstance& instance, std::int32_t count) {
  const std::int32_t left = instance.remainingUses.value_or(count) - count;
  if (left <= 0) {
    ctx.tx.Write("DELETE FROM inventory WHERE title_id = ? AND player_id = ? AND instance_id = ?",
                 {ctx.titleId, ctx.playerId, instance.itemInstanceId});
    return 0;
  }
  ctx.tx.Write(
      "UPDATE inventory SET remaining_uses = ? WHERE title_id = ? AND player_id = ? AND "
      "instance_id = ?",
      {std::int64_t{left}, ctx.titleId, ctx.playerId, instance.itemInstanceId});
  return left;
}

std::vector<ItemInstance> OwnInventory(RequestContext& ctx) {
  std::vector<ItemInstance> inventory;
  // The instance id settles the order of items acquired in the same millisecond.
  for (const SqlRow& row : ctx.tx.Query("SELECT " + std::string(kInstanceColumns) +
                                            " FROM inventory WHERE title_id = ? AND player_id = ? "
                                            "ORDER BY acquired_at, instance_id",
                                        {ctx.titleId, ctx.playerId})) {
    inventory.push_back(InstanceFrom(row));
  }
  return inventory;
}

}  // namespace service
