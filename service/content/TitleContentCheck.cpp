#include "content/TitleContentCheck.h"

#include <algorithm>

#include "core/ServiceSettings.h"
#include "core/Validation.h"

namespace service {
namespace {

// Zero passes, so a price of 0 is allowed.
bool HasNegative(const CurrencyAmounts& amounts) {
  return std::any_of(amounts.begin(), amounts.end(),
                     [](const auto& amount) { return amount.second < 0; });
}

std::optional<std::string> ItemProblem(const CatalogItem& item) {
  if (item.itemId.empty()) return "a catalogue item has no itemId";
  if (HasNegative(item.virtualCurrencyPrices))
    return "item " + item.itemId + " has a negative price";
  // An item without a usageCount passes; when the count is given it must be at least 1.
  if (item.usageCount && *item.usageCount <= 0) return "item " + item.itemId + " has no uses";
  if (item.container && HasNegative(item.container->virtualCurrencyContents)) {
    return "container " + item.itemId + " takes currency away";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ContentProblem(const TitleContent& content) {
  if (auto refusal = RequireTitleId(content.titleId, FieldLimits{})) return refusal->message;
  for (const auto& [version, items] : content.catalogs) {
    if (version.empty()) return "a catalogue has no version";
    for (const CatalogItem& item : items) {
      if (auto problem = ItemProblem(item)) return problem;
    }
  }
  for (const StoreContent& store : content.stores) {
    if (store.storeId.empty() || store.catalogVersion.empty()) {
      return "a store lacks its storeId or catalogVersion";
    }
    const auto catalog = content.catalogs.find(store.catalogVersion);
    for (const StoreItem& item : store.items) {
      if (item.itemId.empty() || HasNegative(item.virtualCurrencyPrices)) {
        return "store " + store.storeId + " lists an item without id or with a negative price";
      }
      // A purchase looks the item up in the catalogue, so one missing there could never sell.
      const bool listed =
          catalog != content.catalogs.end() &&
          std::any_of(catalog->second.begin(), catalog->second.end(),
                      [&](const CatalogItem& c) { return c.itemId == item.itemId; });
      if (!listed) {
        return "store " + store.storeId + " lists " + item.itemId + ", which catalogue " +
               store.catalogVersion + " does not have";
      }
    }
  }
  for (const NewsItem& item : content.news) {
    if (item.newsId.empty()) return "a news item has no newsId";
  }
  return std::nullopt;
}

}  // namespace service
