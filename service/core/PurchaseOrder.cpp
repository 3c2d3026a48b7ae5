/*
 * Totals an order in each currency that could pay for all of it.
 */
#include "core/PurchaseOrder.h"

#include <limits>

namespace service {

std::vector<PaymentOption> PaymentOptions(const std::vector<OrderLine>& lines) {
  std::vector<PaymentOption> options;
  if (lines.empty()) return options;
  // Trying the first line's currencies is enough, since one missing there cannot pay for every
  // line.
  for (const auto& [currency, unused] : lines.front().prices) {
    std::int64_t total = 0;
    bool everyLine = true;
    for (const OrderLine& line : lines) {
      const auto price = line.prices.find(currency);
      if (price == line.prices.end()) {
        everyLine = false;
        break;
      }
      // Multiplied in 64 bits, so a large total is still exact when compared with the 32-bit limit
      // below.
      total += std::int64_t{price->second} * line.quantity;
    }
    if (everyLine && total <= std::numeric_limits<std::int32_t>::max()) {
      options.push_back(PaymentOption{currency, static_cast<std::int32_t>(total)});
    }
  }
  return options;
}

}  // namespace service
