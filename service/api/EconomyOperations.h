/*
 * Describes the catalogue, store, inventory, purchase and currency operations as request and
 * result structs for the codec. An item is defined by a CatalogItem, offered at a store's price by
 * a StoreItem and owned as an ItemInstance, and itemId links the three. It is bought either in one
 * step with PurchaseItemRequest or in the order StartPurchaseRequest, PayForPurchaseRequest,
 * ConfirmPurchaseRequest, where the orderId of the first answer ties the steps together. Prices,
 * balances and counts are signed 32-bit integers, and currencies are named by code.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "api/Field.h"
#include "api/OperationTraits.h"

namespace service {

// Prices and balances by virtual-currency code.
using CurrencyAmounts = std::map<std::string, std::int32_t>;

// What opening a container grants; a container with a key item needs one to open.
struct ContainerContents {
  // A list can hold the same item twice, while the map below holds one amount for each currency
  // code.
  std::vector<std::string> itemContents;
  CurrencyAmounts virtualCurrencyContents;
  // Names the kind of key by its catalogue item; keyItemInstanceId in the unlock request names the
  // one owned key to use up.
  std::optional<std::string> keyItemId;
  static constexpr auto kFields =
      std::tuple{Field{"itemContents", &ContainerContents::itemContents},
                 Field{"virtualCurrencyContents", &ContainerContents::virtualCurrencyContents},
                 Field{"keyItemId", &ContainerContents::keyItemId}};
};

// The definition of an item, shared by all its owners. What belongs to one player is in
// ItemInstance.
struct CatalogItem {
  std::string itemId;
  std::string itemClass;
  std::string displayName;
  std::string description;
  // The entries are alternatives, not a sum: with 100 under one code and 5 under another, a
  // purchase names one of the two currencies and pays that price alone.
  CurrencyAmounts virtualCurrencyPrices;
  // Uses of one instance; absent for an item that is never used up.
  std::optional<std::int32_t> usageCount;
  // Set for an item that can be opened, and absent for an ordinary one.
  std::optional<ContainerContents> container;
  static constexpr auto kFields =
      std::tuple{Field{"itemId", &CatalogItem::itemId},
                 Field{"itemClass", &CatalogItem::itemClass},
                 Field{"displayName", &CatalogItem::displayName},
                 Field{"description", &CatalogItem::description},
                 Field{"virtualCurrencyPrices", &CatalogItem::virtualCurrencyPrices},
                 Field{"usageCount", &CatalogItem::usageCount},
                 Field{"container", &CatalogItem::container}};
};

struct GetCatalogItemsRequest {
  static constexpr std::string_view kOperation = "GetCatalogItems";
  static constexpr Access kAccess = Access::Read;
  static constexpr Caller kCaller = Caller::SignedIn;
  struct Result {
    std::vector<CatalogItem> catalog;
    static constexpr auto kFields = std::tuple{Field{"catalog", &Result::catalog}};
  };
  std::string catalogVersion;
  static constexpr auto kFields =
      std::tuple{Field{"catalogVersion", &GetCatalogItemsRequest::catalogVersion}};
};

// A store sells catalogue items at its own prices.
struct StoreItem {
  // Matches CatalogItem::itemId. The name and description are not repeated here, so showing a
  // store also takes the catalogue.
  std::string itemId;
  CurrencyAmounts virtualCurrencyPrices;
  static constexpr auto kFields =
      std::tuple{Field{"itemId", &StoreItem::itemId},
                 Field{"virtualCurrencyPrices", &StoreItem::virtualCurrencyPrices}};
};

struct GetStoreItemsRequest {
  static constexpr std::string_view kOperation = "GetStoreItems";
  static constexpr Access kAccess = Access::Read;
  static constexpr Caller kCaller = Caller::SignedIn;
  struct Result {
    std::vector<StoreItem> store;
    static constexpr auto kFields = std::tuple{Field{"store", &Result::store}};
  };
  std::string catalogVersion;
  std::string storeId;
  static constexpr auto kFields =
      std::tuple{Field{"catalogVersion", &GetStoreItemsRequest::catalogVersion},
                 Field{"storeId", &GetStoreItemsRequest::storeId}};
};

// One owned copy of an item. Two copies of the same item share itemId and differ in
// itemInstanceId, which is why consuming and unlocking go by the instance.
struct ItemInstance {
  std::string itemInstanceId;
  std::string itemId;
  // Kept beside itemId because catalogues are fetched by version, so the definition behind this
  // copy is found with both.
  std::string catalogVersion;
  std::string displayName;
  // Counts this copy alone, whereas usageCount in the catalogue describes the item. Absent is not
  // the same as zero: a copy with no uses left is no longer in the inventory.
  std::optional<std::int32_t> remainingUses;
  // Has a meaning only together with unitCurrency, so set and read the two as a pair.
  std::int32_t unitPrice = 0;
  std::string unitCurrency;
  Timestamp purchaseDate{};
  static constexpr auto kFields = std::tuple{Field{"itemInstanceId", &ItemInstance::itemInstanceId},
                                             Field{"itemId", &ItemInstance::itemId},
                                             Field{"catalogVersion", &ItemInstance::catalogVersion},
                                             Field{"displayName", &ItemInstance::displayName},
                                             Field{"remainingUses", &ItemInstance::remainingUses},
                                             Field{"unitPrice", &ItemInstance::unitPrice},
                                             Field{"unitCurrency", &ItemInstance::unitCurrency},
                                             Field{"purchaseDate", &ItemInstance::purchaseDate}};
};

struct GetUserInventoryRequest {
  static constexpr std::string_view kOperation = "GetUserInventory";
  static constexpr Access kAccess = Access::Read;
  static constexpr Caller kCaller = Caller::SignedIn;
  // Items and balances come in one answer, so a caller does not need a second request to learn
  // what it can spend.
  struct Result {
    std::vector<ItemInstance> inventory;
    CurrencyAmounts virtualCurrency;
    static constexpr auto kFields = std::tuple{Field{"inventory", &Result::inventory},
                                               Field{"virtualCurrency", &Result::virtualCurrency}};
  };
  // Nothing to send: with no player field, the inventory read is the caller's own.
  static constexpr auto kFields = std::tuple{};
};

// An instance whose last use is consumed leaves the inventory.
struct ConsumeItemRequest {
  static constexpr std::string_view kOperation = "ConsumeItem";
  static constexpr Access kAccess = Access::Write;
  static constexpr Caller kCaller = Caller::SignedIn;
  struct Result {
    std::string itemInstanceId;
    // Not optional here, because consuming applies to a counted item. With 3 uses left, consuming
    // 2 answers 1; consuming 1 more answers 0, and the instance leaves the inventory.
    std::int32_t remainingUses = 0;
    static constexpr auto kFields = std::tuple{Field{"itemInstanceId", &Result::itemInstanceId},
                                               Field{"remainingUses", &Result::remainingUses}};
  };
  std::string itemInstanceId;
  // Starts at 0 and not at 1, so even a single use has to be asked for by number.
  std::int32_t consumeCount = 0;
  static constexpr auto kFields =
      std::tuple{Field{"itemInstanceId", &ConsumeItemRequest::itemInstanceId},
                 Field{"consumeCount", &ConsumeItemRequest::consumeCount}};
};

// The granted side of a container: ContainerContents lists what it holds as strings, while this
// holds the full instances the player now owns.
struct GrantResult {
  std::vector<ItemInstance> grantedItems;
  CurrencyAmounts virtualCurrency;
  static constexpr auto kFields =
      std::tuple{Field{"grantedItems", &GrantResult::grantedItems},
                 Field{"virtualCurrency", &GrantResult::virtualCurrency}};
};

// Opens a container of the caller's inventory, using up the container and its key.
struct UnlockContainerInstanceRequest {
  static constexpr std::string_view kOperation = "UnlockContainerInstance";
  static constexpr Access kAccess = Access::Write;
  static constexpr Caller kCaller = Caller::SignedIn;
  using Result = GrantResult;
  std::string catalogVersion;
  // An instance from the caller's inventory, not an itemId, since opening uses up that one copy.
  std::string containerItemInstanceId;
  // Left out for a container whose catalogue entry has no keyItemId. It picks which owned key is
  // spent, as a player may hold several copies of the same key.
  std::optional<std::string> keyItemInstanceId;
  static constexpr auto kFields = std::tuple{
      Field{"catalogVersion", &UnlockContainerInstanceRequest::catalogVersion},
      Field{"containerItemInstanceId", &UnlockContainerInstanceRequest::containerItemInstanceId},
      Field{"keyItemInstanceId", &UnlockContainerInstanceRequest::keyItemInstanceId}};
};

// The price must be the store's price in that currency, so a changed price is never charged
// unseen.
struct PurchaseItemRequest {
  static constexpr std::string_view kOperation = "PurchaseItem";
  static constexpr Access kAccess = Access::Write;
  static constexpr Caller kCaller = Caller::SignedIn;
  struct Result {
    std::vector<ItemInstance> items;
    static constexpr auto kFields = std::tuple{Field{"items", &Result::items}};
  };
  std::string catalogVersion;
  std::string storeId;
  std::string itemId;
  // The price the caller was shown. If that was 100 and the store now asks 120, the two differ and
  // the purchase must not go through at either price.
  std::int32_t price = 0;
  // Selects the entry of the store item's virtualCurrencyPrices that price has to equal.
  std::string virtualCurrency;
  static constexpr auto kFields = std::tuple{
      Field{"catalogVersion", &PurchaseItemRequest::catalogVersion},
      Field{"storeId", &PurchaseItemRequest::storeId},
      Field{"itemId", &PurchaseItemRequest::itemId}, Field{"price", &PurchaseItemRequest::price},
      Field{"virtualCurrency", &PurchaseItemRequest::virtualCurrency}};
};

// One line of an order: an item and how many of it. The price is not sent, because the answer
// gives the totals.
struct ItemPurchaseLine {
  std::string itemId;
  std::int32_t quantity = 0;
  static constexpr auto kFields = std::tuple{Field{"itemId", &ItemPurchaseLine::itemId},
                                             Field{"quantity", &ItemPurchaseLine::quantity}};
};

struct PaymentOption {
  std::string currency;
  std::int32_t price = 0;
  static constexpr auto kFields = std::tuple{Field{"currency", &PaymentOption::currency},
                                             Field{"price", &PaymentOption::price}};
};

// Opens an order; it is paid in one currency chosen later, and confirmed last.
struct StartPurchaseRequest {
  static constexpr std::string_view kOperation = "StartPurchase";
  static constexpr Access kAccess = Access::Write;
  static constexpr Caller kCaller = Caller::SignedIn;
  // For 2 of an item priced 10 gold or 1 gem and 1 of an item priced 5 gold, only gold can pay
  // every line, so the one option is gold at 2 * 10 + 5 = 25. If the lines have no currency in
  // common, the list is empty.
  struct Result {
    // Keep this: paying and confirming find the order by it.
    std::string orderId;
    // The currencies every line of the order can be paid in, with the order's total in each.
    std::vector<PaymentOption> paymentOptions;
    static constexpr auto kFields = std::tuple{Field{"orderId", &Result::orderId},
                                               Field{"paymentOptions", &Result::paymentOptions}};
  };
  std::string catalogVersion;
  std::string storeId;
  std::vector<ItemPurchaseLine> items;
  static constexpr auto kFields =
      std::tuple{Field{"catalogVersion", &StartPurchaseRequest::catalogVersion},
                 Field{"storeId", &StartPurchaseRequest::storeId},
                 Field{"items", &StartPurchaseRequest::items}};
};

// The middle step: it settles the currency of an open order. The balance is charged by
// ConfirmPurchaseRequest, not here.
struct PayForPurchaseRequest {
  static constexpr std::string_view kOperation = "PayForPurchase";
  static constexpr Access kAccess = Access::Write;
  static constexpr Caller kCaller = Caller::SignedIn;
  struct Result {
    std::string orderId;
    std::string purchaseCurrency;
    // The order's total in the chosen currency, 25 in a case where the option offered was gold at
    // 25.
    std::int32_t purchasePrice = 0;
    static constexpr auto kFields = std::tuple{Field{"orderId", &Result::orderId},
                                               Field{"purchaseCurrency", &Result::purchaseCurrency},
                                               Field{"purchasePrice", &Result::purchasePrice}};
  };
  std::string orderId;
  // Has to be one of the currencies offered in paymentOptions.
  std::string currency;
  static constexpr auto kFields = std::tuple{Field{"orderId", &PayForPurchaseRequest::orderId},
                                             Field{"currency", &PayForPurchaseRequest::currency}};
};

// Charges the chosen currency and grants the items; an order is confirmed once.
struct ConfirmPurchaseRequest {
  static constexpr std::string_view kOperation = "ConfirmPurchase";
  static constexpr Access kAccess = Access::Write;
  static constexpr Caller kCaller = Caller::SignedIn;
  struct Result {
    std::string orderId;
    std::vector<ItemInstance> items;
    static constexpr auto kFields =
        std::tuple{Field{"orderId", &Result::orderId}, Field{"items", &Result::items}};
  };
  // The id is enough, since the items were fixed when the order was opened and the currency when
  // it was paid for.
  std::string orderId;
  static constexpr auto kFields = std::tuple{Field{"orderId", &ConfirmPurchaseRequest::orderId}};
};

// Shared by adding and subtracting, so callers handle both answers with the same code.
struct CurrencyChangeResult {
  std::string virtualCurrency;
  std::int32_t balance = 0;
  std::int32_t balanceChange = 0;
  static constexpr auto kFields =
      std::tuple{Field{"virtualCurrency", &CurrencyChangeResult::virtualCurrency},
                 Field{"balance", &CurrencyChangeResult::balance},
                 Field{"balanceChange", &CurrencyChangeResult::balanceChange}};
};

// Used as a template argument to make two request types out of one struct. It is not in kFields,
// so it is not sent as a field.
enum class CurrencyChange { Add, Subtract };

// A balance never goes below zero: a subtraction that would is refused and changes nothing.
template <CurrencyChange Change>
struct ChangeVirtualCurrencyRequest {
  // The direction travels in the operation's name, which is chosen at compile time. Each
  // instantiation is a distinct type with its own name, so both can stand in the list of
  // operations.
  static constexpr std::string_view kOperation =
      Change == CurrencyChange::Add ? "AddUserVirtualCurrency" : "SubtractUserVirtualCurrency";
  static constexpr Access kAccess = Access::Write;
  static constexpr Caller kCaller = Caller::SignedIn;
  using Result = CurrencyChangeResult;
  std::string virtualCurrency;
  // The direction comes from the request type. With a balance of 30, subtracting 30 leaves 0,
  // while subtracting 50 is refused and leaves 30.
  std::int32_t amount = 0;
  // Within the template, the bare struct name means the current instantiation, so the member
  // pointers belong to the right one of the two types.
  static constexpr auto kFields =
      std::tuple{Field{"virtualCurrency", &ChangeVirtualCurrencyRequest::virtualCurrency},
                 Field{"amount", &ChangeVirtualCurrencyRequest::amount}};
};
using AddUserVirtualCurrencyRequest = ChangeVirtualCurrencyRequest<CurrencyChange::Add>;
using SubtractUserVirtualCurrencyRequest = ChangeVirtualCurrencyRequest<CurrencyChange::Subtract>;

}  // namespace service
