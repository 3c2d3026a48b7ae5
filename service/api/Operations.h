/*
 * Gathers the request types of the operation headers into two variants, one for any request and
 * one for any result. Both expand the same list in the same order, so a request and its result
 * have the same position. AlternativeIndex finds that position at compile time.
 */
#pragma once

#include <cstddef>
#include <type_traits>
#include <variant>

#include "api/AccountOperations.h"
#include "api/ContentOperations.h"
#include "api/EconomyOperations.h"
#include "api/FriendOperations.h"
#include "api/PlayerDataOperations.h"
#include "api/StatisticOperations.h"
#include "api/TitleDataOperations.h"

namespace service {

// Each request type needs a nested Result, or this does not compile. Done and SignInResult occur
// several times in the result variant, so std::get by type is rejected for them and access has to
// go by index.
template <typename... Requests>
struct OperationList {
  using Request = std::variant<Requests...>;
  using Result = std::variant<typename Requests::Result...>;
};

// Every operation of the service, once. Results repeat across operations, so an answer is
// always read back as the result of a known request.
using Operations = OperationList<
    LoginWithDeviceIdRequest, LoginWithCustomIdRequest, LoginWithEmailRequest,
    LoginWithUsernameRequest, LinkDeviceIdRequest, UpdateDisplayNameRequest,
    AddUsernamePasswordRequest, AddOrUpdateContactEmailRequest, RemoveContactEmailRequest,
    GetAccountInfoRequest, GetUserDataRequest, GetUserPublisherDataRequest, UpdateUserDataRequest,
    UpdateUserPublisherDataRequest, GetTitleDataRequest, GetPublisherDataRequest,
    GetPlayerStatisticsRequest, UpdatePlayerStatisticsRequest, GetLeaderboardRequest,
    GetLeaderboardAroundPlayerRequest, GetFriendLeaderboardRequest, AddFriendRequest,
    RemoveFriendRequest, GetFriendsListRequest, SetFriendTagsRequest, GetPlayerProfileRequest,
    GetCatalogItemsRequest, GetStoreItemsRequest, GetUserInventoryRequest, ConsumeItemRequest,
    UnlockContainerInstanceRequest, PurchaseItemRequest, StartPurchaseRequest,
    PayForPurchaseRequest, ConfirmPurchaseRequest, AddUserVirtualCurrencyRequest,
    SubtractUserVirtualCurrencyRequest, RegisterForPushNotificationsRequest, GetTitleNewsRequest,
    GetContentDownloadUrlRequest>;

using AnyRequest = Operations::Request;
using AnyResult = Operations::Result;

// The position of R among the alternatives of the variant V.
template <typename R, typename V, std::size_t I = 0>
constexpr std::size_t AlternativeIndex() {
  // The first match wins. LoginWithEmailRequest in AnyRequest fails at 0 and 1 and returns 2,
  // which is also the index of its result in AnyResult. Searching AnyResult for SignInResult would
  // give 0 whichever sign-in was meant.
  if constexpr (std::is_same_v<R, std::variant_alternative_t<I, V>>) {
    return I;
  } else {
    // A type that is not in V runs past the last alternative and stops the build, so a wrong index
    // is never returned.
    return AlternativeIndex<R, V, I + 1>();
  }
}

}  // namespace service
