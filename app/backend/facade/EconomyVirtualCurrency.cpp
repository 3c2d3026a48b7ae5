/*
 * Raises or lowers a balance with one request per change. Both methods go through SendChange and
 * differ only in request type and success line. No balance is kept here: the callback gets the
 * figure from the answer, and a failure writes an error line without running it.
 */
#include "backend/facade/EconomyVirtualCurrency.h"

#include <utility>

#include "api/EconomyOperations.h"
#include "backend/facade/FacadeCall.h"

namespace glint {

namespace {

// R is one of the two change requests. Its Result must convert to service::CurrencyChangeResult,
// or the handler does not fit facade::Send.
template <typename R>
void SendChange(const R& request, std::string successLine,
                HalvethServer::Economy::VirtualCurrency::Client::BalanceCallback resultCallback) {
  facade::Send(
      request,
      [successLine = std::move(successLine),
       resultCallback = std::move(resultCallback)](service::CurrencyChangeResult result) {
        engine::LogInfo(successLine);
        facade::Notify(resultCallback, result.balance);
      },
      facade::kErrorLine);
}

}  // namespace

void HalvethServer::Economy::VirtualCurrency::Client::AddVirtualCurrency(
    const std::string& virtualCurrency, std::int32_t amount, BalanceCallback resultCallback) {
  SendChange(
      service::AddUserVirtualCurrencyRequest{.virtualCurrency = virtualCurrency, .amount = amount},
      "Added virtual currency", std::move(resultCallback));
}

void HalvethServer::Economy::VirtualCurrency::Client::SubtractVirtualCurrency(
    const std::string& virtualCurrency, std::int32_t amount, BalanceCallback resultCallback) {
  SendChange(service::SubtractUserVirtualCurrencyRequest{.virtualCurrency = virtualCurrency,
                                                         .amount = amount},
             "Subtracted virtual currency", std::move(resultCallback));
}

}  // namespace glint
