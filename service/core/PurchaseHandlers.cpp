/*
 * Sells catalogue items for virtual currency in two ways: one item at once, or an order that is
 * started, given a currency and confirmed in three requests. Between those requests the order
 * lives in purchase_orders with its lines and prices saved as JSON, so the later steps use the
 * saved prices and not the current ones. They lock the order's row and go on only while it is
 * open, which keeps two confirmations from both charging. Money is taken before items are granted,
 * and a refusal leaves the transaction to roll back.
 */
#include <algorithm>

#include "codec/JsonValue.h"
#include "core/Handlers.h"
#include "core/Inventory.h"
#include "core/PurchaseOrder.h"
#include "core/Validation.h"
#include "core/Wallet.h"
#include "security/Random.h"

namespace service {
namespace {

constexpr std::size_t kOrderIdBytes = 8;
// Stored in the order's state column. Confirmed is final, since paying and confirming both refuse
// an order that is not open.
constexpr std::string_view kOpen = "open";
constexpr std::string_view kConfirmed = "confirmed";

// Checks only the text of the two ids; a store that does not sell the item shows later, when
// StorePrices comes back empty.
Refusal CheckStore(RequestContext& ctx, const std::string& catalogVersion,
                   const std::string& storeId) {
  const FieldLimits& limits = ctx.settings.limits;
  if (auto refusal = RequireText("catalogVersion", catalogVersion, limits.idBytes)) return refusal;
  return RequireText("storeId", storeId, limits.idBytes);
}

ServiceError NotSold(const std::string& itemId) {
  return Fail(ErrorCode::NotFound, "The store does not sell " + itemId);
}

struct Order {
  std::string catalogVersion;
  std::vector<OrderLine> lines;
  // Empty until a currency is chosen by PayForPurchaseRequest; confirming refuses the order while
  // it is.
  std::optional<std::string> currency;
  std::string state;
};

ServiceError NoSuchOrder() { return Fail(ErrorCode::NotFound, "No such purchase order"); }

// Matches the caller's own orders only, so another player's order id answers like an unknown one.
// The row stays locked until the transaction ends, so the state read here still holds when the
// handler writes.
std::optional<Order> LockOrder(RequestContext& ctx, const std::string& orderId) {
  const auto rows = ctx.tx.Query(
      "SELECT catalog_version, lines, currency, state FROM purchase_orders "
      "WHERE title_id = ? AND player_id = ? AND order_id = ?",
      {ctx.titleId, ctx.playerId, orderId}, RowLock::ForUpdate);
  if (rows.empty()) return std::nullopt;
  const SqlRow& row = rows.front();
  try {
    return Order{
        row.Text(0),
        FromJson<std::vector<OrderLine>>(Json::parse(row.Text(1), nullptr, false), "lines"),
        row.OptionalText(2), row.Text(3)};
  } catch (const CodecError& error) {
    // The caller is told there is no such order, and the log keeps the real reason.
    ctx.log.Error("Purchase order " + orderId + " is unreadable: " + error.what());
    return std::nullopt;
  }
}

}  // namespace

Outcome<PurchaseItemRequest::Result> Handle(RequestContext& ctx,
                                            const PurchaseItemRequest& request) {
  if (auto refusal = CheckStore(ctx, request.catalogVersion, request.storeId)) return *refusal;
  if (auto refusal = RequireText("itemId", request.itemId, ctx.settings.limits.idBytes)) {
    return *refusal;
  }
  if (auto refusal = RequireCurrencyCode(request.virtualCurrency)) return *refusal;
  const auto prices = StorePrices(ctx, request.catalogVersion, request.storeId, request.itemId);
  const auto item = FindCatalogItem(ctx, request.catalogVersion, request.itemId);
  // Both are needed: the store gives the price, and GrantItem takes the catalogue item.
  if (!prices || !item) return NotSold(request.itemId);
  const auto price = prices->find(request.virtualCurrency);
  if (price == prices->end()) {
    return Fail(ErrorCode::InvalidRequest,
                request.itemId + " is not sold for " + request.virtualCurrency);
  }
  // The caller sends the price it expects to pay. If the store now asks 120 and the request says
  // 100, nothing is charged and the answer names 120.
  if (price->second != request.price) {
    return Fail(ErrorCode::Conflict, "The price of " + request.itemId + " is " +
                                         std::to_string(price->second) + " " +
                                         request.virtualCurrency);
  }
  // A negative change takes money. The price is widened to 64 bits before the minus sign, so
  // negating it cannot overflow a narrower type.
  const auto balance = ChangeBalance(ctx, request.virtualCurrency, -std::int64_t{request.price});
  if (!balance) return balance.error();
  return PurchaseItemRequest::Result{
      {GrantItem(ctx, request.catalogVersion, *item, request.price, request.virtualCurrency)}};
}

// Prices the lines and saves them as an open order; nothing is charged or granted yet. The answer
// lists the currencies the caller may choose from.
Outcome<StartPurchaseRequest::Result> Handle(RequestContext& ctx,
                                             const StartPurchaseRequest& request) {
  const FieldLimits& limits = ctx.settings.limits;
  if (auto refusal = CheckStore(ctx, request.catalogVersion, request.storeId)) return *refusal;
  if (request.items.empty() || request.items.size() > limits.listItems) {
    return Fail(ErrorCode::InvalidRequest,
                "items must list 1 to " + std::to_string(limits.listItems) + " lines");
  }
  std::vector<OrderLine> lines;
  for (const ItemPurchaseLine& line : request.items) {
    if (auto refusal = RequireText("itemId", line.itemId, limits.idBytes)) return *refusal;
    // The same limit bounds the lines and each line's quantity: at 10, an order has at most 10
    // lines of 10, so confirming it grants at most 100 instances.
    if (line.quantity <= 0 || static_cast<std::size_t>(line.quantity) > limits.listItems) {
      return Fail(ErrorCode::InvalidRequest,
                  "quantity must be 1 to " + std::to_string(limits.listItems));
    }
    auto prices = StorePrices(ctx, request.catalogVersion, request.storeId, line.itemId);
    if (!prices) return NotSold(line.itemId);
    lines.push_back(OrderLine{line.itemId, line.quantity, std::move(*prices)});
  }
  // A currency must price every line to be offered. Two units at 5 A or 2 B each, with one unit at
  // 3 B, leave only B, at a total of 7.
  StartPurchaseRequest::Result result{RandomHex(kOrderIdBytes), PaymentOptions(lines)};
  if (result.paymentOptions.empty()) {
    return Fail(ErrorCode::InvalidRequest, "No one currency pays for every item of the order");
  }
  ctx.tx.Write(
      "INSERT INTO purchase_orders (title_id, player_id, order_id, catalog_version, store_id, "
      "lines, currency, state, created_at) VALUES (?, ?, ?, ?, ?, ?, NULL, ?, ?)",
      {ctx.titleId, ctx.playerId, result.orderId, request.catalogVersion, request.storeId,
       JsonText(ToJson(lines)), std::string(kOpen), ctx.NowMs()});
  return result;
}

// Records the currency and quotes the total; the balance is untouched until the order is
// confirmed. While the order is open the call may be repeated, and the last currency chosen
// counts.
Outcome<PayForPurchaseRequest::Result> Handle(RequestContext& ctx,
                                              const PayForPurchaseRequest& request) {
  if (auto refusal = RequireText("orderId", request.orderId, ctx.settings.limits.idBytes)) {
    return *refusal;
  }
  if (auto refusal = RequireCurrencyCode(request.currency)) return *refusal;
  const auto order = LockOrder(ctx, request.orderId);
  if (!order) return NoSuchOrder();
  if (order->state != kOpen) return Fail(ErrorCode::Conflict, "The order is already confirmed");
  // Worked out again from the saved lines, so the totals match those offered when the order was
  // started.
  const auto options = PaymentOptions(order->lines);
  const auto option = std::find_if(options.begin(), options.end(), [&](const PaymentOption& o) {
    return o.currency == request.currency;
  });
  if (option == options.end()) {
    return Fail(ErrorCode::InvalidRequest, "The order cannot be paid in " + request.currency);
  }
  ctx.tx.Write(
      "UPDATE purchase_orders SET currency = ? WHERE title_id = ? AND player_id = ? AND "
      "order_id = ?",
      {request.currency, ctx.titleId, ctx.playerId, request.orderId});
  return PayForPurchaseRequest::Result{request.orderId, request.currency, option->price};
}

Outcome<ConfirmPurchaseRequest::Result> Handle(RequestContext& ctx,
                                               const ConfirmPurchaseRequest& request) {
  if (auto refusal = RequireText("orderId", request.orderId, ctx.settings.limits.idBytes)) {
    return *refusal;
  }
  const auto order = LockOrder(ctx, request.orderId);
  if (!order) return NoSuchOrder();
  if (order->state != kOpen) return Fail(ErrorCode::Conflict, "The order is already confirmed");
  if (!order->currency) {
    return Fail(ErrorCode::InvalidRequest, "Choose the order's currency before confirming it");
  }
  const std::string& currency = *order->currency;
  std::vector<CatalogItem> items;
  std::int64_t total = 0;
  // Every item is looked up before the charge. The items are kept in line order, because the
  // granting loop pairs items[i] with lines[i].
  for (const OrderLine& line : order->lines) {
    auto item = FindCatalogItem(ctx, order->catalogVersion, line.itemId);
    if (!item) return NotSold(line.itemId);
    items.push_back(std::move(*item));
    // Every line has this price, since paying accepts only a currency common to all lines. Three
    // units at 50 and one at 20 make 170, summed in 64 bits.
    total += std::int64_t{line.prices.at(currency)} * line.quantity;
  }
  // One charge covers the whole order, so a balance that is too small refuses all of it.
  const auto balance = ChangeBalance(ctx, currency, -total);
  if (!balance) return balance.error();
  ConfirmPurchaseRequest::Result result{request.orderId, {}};
  for (std::size_t i = 0; i < items.size(); ++i) {
    const OrderLine& line = order->lines[i];
    // Each unit becomes an instance of its own that carries the unit price: a quantity of 3 at 50
    // grants three instances at 50, not one at 150.
    for (std::int32_t n = 0; n < line.quantity; ++n) {
      result.items.push_back(
          GrantItem(ctx, order->catalogVersion, items[i], line.prices.at(currency), currency));
    }
  }
  // Commits together with the charge and the grants. A second confirmation waiting for the row
  // lock then finds the order confirmed and is refused.
  ctx.tx.Write(
      "UPDATE purchase_orders SET state = ? WHERE title_id = ? AND player_id = ? AND order_id = ?",
      {std::string(kConfirmed), ctx.titleId, ctx.playerId, request.orderId});
  return result;
}

}  // namespace service
