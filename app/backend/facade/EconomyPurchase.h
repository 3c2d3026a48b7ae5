#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "api/EconomyOperations.h"
#include "backend/facade/Economy.h"

namespace glint {

class HalvethServer::Economy::Purchase {
 public:
  Purchase() = delete;
  class Client;
};

// Buying store items with virtual currency: at once, or as an order that is opened, given its
// currency and confirmed.
class HalvethServer::Economy::Purchase::Client {
 public:
  using OrderCallback = std::function<void(const std::string&)>;

  Client() = delete;

  // `price` must be the store's price in `virtualCurrency`.
  static void Purchase(const std::string& catalog, const std::string& store,
                       const std::string& itemId, std::int32_t price,
                       const std::string& virtualCurrency);
  // Passes the new order's identifier.
  static void MultiplePurchase(const std::string& catalog, const std::string& store,
                               const std::vector<service::ItemPurchaseLine>& items,
                               OrderCallback resultCallback);
  static void DefinePaymentCurrency(const std::string& orderId, const std::string& currencyKey);
  static void FinishPurchase(const std::string& orderId);
};

}  // namespace glint
