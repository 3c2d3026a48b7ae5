#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "api/EconomyOperations.h"

namespace service {

// One line of an open order, priced when the order was opened.
struct OrderLine {
  std::string itemId;
  std::int32_t quantity = 0;
  CurrencyAmounts prices;
  static constexpr auto kFields =
      std::tuple{Field{"itemId", &OrderLine::itemId}, Field{"quantity", &OrderLine::quantity},
                 Field{"prices", &OrderLine::prices}};
};

// The currencies every line can be paid in, with the order's total in each (totals that
// would not fit a balance are left out).
std::vector<PaymentOption> PaymentOptions(const std::vector<OrderLine>& lines);

}  // namespace service
