#include "core/Wallet.h"

#include <limits>

namespace service {

Outcome<std::int32_t> ChangeBalance(RequestContext& ctx, const std::string& currency,
                                    std::int64_t delta) {
  if (delta > 0) {
    // Two first deposits at once must both land on one row.
    ctx.tx.Write(
        "INSERT INTO balances (title_id, player_id, currency, amount) VALUES (?, ?, ?, 0) "
        "ON CONFLICT (title_id, player_id, currency) DO NOTHING",
        {ctx.titleId, ctx.playerId, currency});
  }
  const auto rows = ctx.tx.Query(
      "SELECT amount FROM balances WHERE title_id = ? AND player_id = ? AND currency = ?",
      {ctx.titleId, ctx.playerId, currency}, RowLock::ForUpdate);
  const std::int64_t balance = rows.empty() ? 0 : rows.front().Int(0);
  const std::int64_t changed = balance + delta;
  if (changed < 0) {
    return Fail(ErrorCode::InsufficientFunds, "The balance of " + currency + " is too low");
  }
  if (changed > std::numeric_limits<std::int32_t>::max()) {
    return Fail(ErrorCode::InvalidRequest, "The balance of " + currency + " would overflow");
  }
  ctx.tx.Write(
      "UPDATE balances SET amount = ? WHERE title_id = ? AND player_id = ? AND currency = ?",
      {changed, ctx.titleId, ctx.playerId, currency});
  return static_cast<std::int32_t>(changed);
}

CurrencyAmounts Balances(RequestContext& ctx) {
  CurrencyAmounts balances;
  for (const SqlRow& row :
       ctx.tx.Query("SELECT currency, amount FROM balances WHERE title_id = ? AND player_id = ?",
                    {ctx.titleId, ctx.playerId})) {
    balances[row.Text(0)] = static_cast<std::int32_t>(row.Int(1));
  }
  return balances;
}

}  // namespace service
