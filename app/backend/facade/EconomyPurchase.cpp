/*
 * Sends purchases to the backend, one request per call, and reports a failure only as an error
 * line in the log. An order takes three requests tied together by its identifier: MultiplePurchase
 * obtains it and hands it to the callback, then DefinePaymentCurrency and FinishPurchase take it
 * as orderId. Nothing is stored between the steps, so the caller has to keep the identifier.
 */
#include "backend/facade/EconomyPurchase.h"

#include <utility>

#include "backend/facade/FacadeCall.h"

namespace glint {

void HalvethServer::Economy::Purchase::Client::Purchase(const std::string& catalog,
                                                        const std::string& store,
                                                        const std::string& itemId,
                                                        std::int32_t price,
                                                        const std::string& virtualCurrency) {
  facade::SendLogged(service::PurchaseItemRequest{.catalogVersion = catalog,
                                                  .storeId = store,
                                                  .itemId = itemId,
                                                  .price = price,
                                                  .virtualCurrency = virtualCurrency},
                     "Purchased Made", facade::kErrorLine);
}

void HalvethServer::Economy::Purchase::Client::MultiplePurchase(
    const std::string& catalog, const std::string& store,
    const std::vector<service::ItemPurchaseLine>& items, OrderCallback resultCallback) {
  facade::Send(
      service::StartPurchaseRequest{.catalogVersion = catalog, .storeId = store, .items = items},
      [resultCallback = std::move(resultCallback)](service::StartPurchaseRequest::Result result) {
        engine::LogInfo("Purchased Started");
        // The identifier leaves through this call alone. On a failure the callback does not run,
        // and the caller has no order to pay for or finish.
        facade::Notify(resultCallback, result.orderId);
      },
      facade::kErrorLine);
}

void HalvethServer::Economy::Purchase::Client::DefinePaymentCurrency(
    const std::string& orderId, const std::string& currencyKey) {
  // Success is only logged, so the caller gets no signal of when the currency has been set.
  facade::SendLogged(service::PayForPurchaseRequest{.orderId = orderId, .currency = currencyKey},
                     "Purchased Payment Defined", facade::kErrorLine);
}

void HalvethServer::Economy::Purchase::Client::FinishPurchase(const std::string& orderId) {
  facade::SendLogged(service::ConfirmPurchaseRequest{.orderId = orderId}, "Purchased Finished",
                     facade::kErrorLine);
}

}  // namespace glint
