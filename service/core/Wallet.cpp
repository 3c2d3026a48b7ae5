#include "core/Wallet.h"

#include <limits>

namespace service {
namespace {

constexpr std::int64_t kMaxBalance = std::numeric_limits<std::int32_t>::max();

ServiceError TooLow(const std::string& currency) {
  return Fail(ErrorCode::InsufficientFunds, "The balance of " + currency + " is too low");
}

}  // namespace

Outcome<std::int32_t> ChangeBalance(RequestContext& ctx, const std::string& currency,
                                    std::int64_t delta, BalanceChange change) {
  if (delta > kMaxBalance) {
    return Fail(ErrorCode::InvalidRequest, "The balance of " + currency + " would overflow");
  }
  // One statement checks the bound and changes the balance, so concurrent changes queue on
  // the row's lock and no change is lost; it answers no row when the bound refuses.
  // Two first deposits at once must both land on one row.
  const std::string_view deposit =
      "INSERT INTO balances (title_id, player_id, currency, amount) VALUES (?, ?, ?, ?) "
      "ON CONFLICT (title_id, player_id, currency) DO UPDATE "
      "SET amount = balances.amount + excluded.amount "
      "WHERE balances.amount + excluded.amount <= ? RETURNING amount";
  const std::string_view withdrawal =
      "UPDATE balances SET amount = amount + ? WHERE title_id = ? AND player_id = ? "
      "AND currency = ? AND amount + ? >= 0 RETURNING amount";
  const std::vector<SqlValue> params =
      delta > 0 ? std::vector<SqlValue>{ctx.titleId, ctx.playerId, currency, delta, kMaxBalance}
                : std::vector<SqlValue>{delta, ctx.titleId, ctx.playerId, currency, delta};
  const std::string_view sql = delta > 0 ? deposit : withdrawal;
  // A refused change changed nothing, so it may be the last statement either way.
  const auto rows =
      change == BalanceChange::Last ? ctx.tx.QueryLast(sql, params) : ctx.tx.Query(sql, params);
  if (!rows.empty()) return static_cast<std::int32_t>(rows.front().Int(0));
  if (delta > 0) {
    return Fail(ErrorCode::InvalidRequest, "The balance of " + currency + " would overflow");
  }
  // Nothing to take from a currency never held, which is a balance of zero.
  if (delta == 0) return 0;
  return TooLow(currency);
}

CurrencyAmounts Balances(RequestContext& ctx) {
  CurrencyAmounts balances;
  for (const SqlRow& row :
       ctx.tx.Query("SELECT currency, amount FROM balances WHERE title_id = ? AND player_id = ?",
                    {ctx.titleId, ctx.playerId})) {
    // The narrowing relies on stored amounts fitting 32 bits, a range ChangeBalance keeps to.
    balances[row.Text(0)] = static_cast<std::int32_t>(row.Int(1));
  }
  return balances;
}

}  // namespace service
