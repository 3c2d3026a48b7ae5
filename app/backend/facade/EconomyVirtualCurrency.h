#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "backend/facade/Economy.h"

namespace glint {

class HalvethServer::Economy::VirtualCurrency {
 public:
  VirtualCurrency() = delete;
  class Client;
};

// The signed-in player's balances by currency code; each change passes the new balance.
class HalvethServer::Economy::VirtualCurrency::Client {
 public:
  using BalanceCallback = std::function<void(std::int32_t)>;

  Client() = delete;

  static void AddVirtualCurrency(const std::string& virtualCurrency, std::int32_t amount,
                                 BalanceCallback resultCallback);
  // Refused, changing nothing, when the balance would go below zero.
  static void SubtractVirtualCurrency(const std::string& virtualCurrency, std::int32_t amount,
                                      BalanceCallback resultCallback);
};

}  // namespace glint
