#pragma once

#include "api/Operations.h"
#include "core/RequestContext.h"
#include "core/Validation.h"

// One handler per operation, each in the file of its area. A handler runs inside the
// request's transaction; its refusal rolls that transaction back unless it says otherwise.
// Operations that hash a password run in steps around the hash, which no transaction holds.
namespace service {

// Sign-in (SignIn.cpp; sign-in with a password is PasswordSignIn.h's).
Outcome<SignInResult> Handle(RequestContext& ctx, const LoginWithDeviceIdRequest& request);
Outcome<SignInResult> Handle(RequestContext& ctx, const LoginWithCustomIdRequest& request);
Outcome<Done> Handle(RequestContext& ctx, const LinkDeviceIdRequest& request);

// Accounts (AccountHandlers.cpp).
Outcome<UpdateDisplayNameRequest::Result> Handle(RequestContext& ctx,
                                                 const UpdateDisplayNameRequest& request);
// A new password is checked in a transaction of its own before it is hashed, outside any,
// and stored by the handler in a second one.
Refusal CheckNewPassword(RequestContext& ctx, const AddUsernamePasswordRequest& request);
Outcome<AddUsernamePasswordRequest::Result> Handle(RequestContext& ctx,
                                                   const AddUsernamePasswordRequest& request,
                                                   const std::string& passwordHash);
Outcome<Done> Handle(RequestContext& ctx, const AddOrUpdateContactEmailRequest& request);
Outcome<Done> Handle(RequestContext& ctx, const RemoveContactEmailRequest& request);
Outcome<AccountInfo> Handle(RequestContext& ctx, const GetAccountInfoRequest& request);

// Player data (PlayerDataHandlers.cpp).
template <DataLevel Level>
Outcome<UserDataResult> Handle(RequestContext& ctx, const GetPlayerDataRequest<Level>& request);
template <DataLevel Level>
Outcome<UpdatePlayerDataResult> Handle(RequestContext& ctx,
                                       const UpdatePlayerDataRequest<Level>& request);

// Title and publisher data (TitleDataHandlers.cpp).
Outcome<KeyValueResult> Handle(RequestContext& ctx, const GetTitleDataRequest& request);
Outcome<KeyValueResult> Handle(RequestContext& ctx, const GetPublisherDataRequest& request);

// Statistics and leaderboards (StatisticHandlers.cpp, LeaderboardHandlers.cpp).
Outcome<StatisticsResult> Handle(RequestContext& ctx, const GetPlayerStatisticsRequest& request);
Outcome<Done> Handle(RequestContext& ctx, const UpdatePlayerStatisticsRequest& request);
// The three leaderboard requests share one result type, so a client can read their answers alike.
Outcome<LeaderboardResult> Handle(RequestContext& ctx, const GetLeaderboardRequest& request);
Outcome<LeaderboardResult> Handle(RequestContext& ctx,
                                  const GetLeaderboardAroundPlayerRequest& request);
Outcome<LeaderboardResult> Handle(RequestContext& ctx, const GetFriendLeaderboardRequest& request);

// Friends and profiles (FriendHandlers.cpp).
Outcome<AddFriendRequest::Result> Handle(RequestContext& ctx, const AddFriendRequest& request);
// A repeated removal fails with NotFound, unlike a repeated AddFriend, which succeeds.
Outcome<Done> Handle(RequestContext& ctx, const RemoveFriendRequest& request);
Outcome<GetFriendsListRequest::Result> Handle(RequestContext& ctx,
                                              const GetFriendsListRequest& request);
Outcome<Done> Handle(RequestContext& ctx, const SetFriendTagsRequest& request);
Outcome<GetPlayerProfileRequest::Result> Handle(RequestContext& ctx,
                                                const GetPlayerProfileRequest& request);

// Catalogue, stores and inventory (InventoryHandlers.cpp).
Outcome<GetCatalogItemsRequest::Result> Handle(RequestContext& ctx,
                                               const GetCatalogItemsRequest& request);
// An unknown store and one with nothing to show get the same NotFound.
Outcome<GetStoreItemsRequest::Result> Handle(RequestContext& ctx,
                                             const GetStoreItemsRequest& request);
// Returns the items and the currency balances together, and both may be empty.
Outcome<GetUserInventoryRequest::Result> Handle(RequestContext& ctx,
                                                const GetUserInventoryRequest& request);
// Asking for more uses than are left is refused, not cut down to the rest.
Outcome<ConsumeItemRequest::Result> Handle(RequestContext& ctx, const ConsumeItemRequest& request);
Outcome<GrantResult> Handle(RequestContext& ctx, const UnlockContainerInstanceRequest& request);

// Purchases (PurchaseHandlers.cpp) and balances (CurrencyHandlers.cpp).
Outcome<PurchaseItemRequest::Result> Handle(RequestContext& ctx,
                                            const PurchaseItemRequest& request);
Outcome<StartPurchaseRequest::Result> Handle(RequestContext& ctx,
                                             const StartPurchaseRequest& request);
Outcome<PayForPurchaseRequest::Result> Handle(RequestContext& ctx,
                                              const PayForPurchaseRequest& request);
Outcome<ConfirmPurchaseRequest::Result> Handle(RequestContext& ctx,
                                               const ConfirmPurchaseRequest& request);
// Instantiated for adding and subtracting in CurrencyHandlers.cpp; a further kind of change would
// compile against this declaration but fail to link until it is added there.
template <CurrencyChange Change>
Outcome<CurrencyChangeResult> Handle(RequestContext& ctx,
                                     const ChangeVirtualCurrencyRequest<Change>& request);

// Push registrations, news and content (ContentHandlers.cpp).
Outcome<Done> Handle(RequestContext& ctx, const RegisterForPushNotificationsRequest& request);
// Without a count, the number of items comes from the settings.
Outcome<GetTitleNewsRequest::Result> Handle(RequestContext& ctx,
                                            const GetTitleNewsRequest& request);
// Only builds the address; whether the file exists is not checked.
Outcome<GetContentDownloadUrlRequest::Result> Handle(RequestContext& ctx,
                                                     const GetContentDownloadUrlRequest& request);

}  // namespace service
