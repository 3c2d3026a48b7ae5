/*
 * Checks catalogues, stores, purchases, item use, containers, orders and currency balances against
 * one small shop. The fixture loads that shop and signs in a player before each test, and the
 * tests then add currency with Fund, buy with Buy and compare what Inventory returns. Expected
 * balances follow from the prices in Shop, so a changed price there has to be carried into the
 * sums in the tests. Refused requests are often followed by an inventory read, to show that
 * nothing was charged or granted.
 */
#include <limits>

#include "Conformance.h"

namespace service::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr const char* kCatalog = "v1";
constexpr const char* kStore = "main";

// A catalogue with a consumable, a durable item, a container and its key, sold in one store.
TitleContent Shop() {
  TitleContent content;
  content.titleId = kTitle;
  // Three uses make the charm the consumable. Its catalogue price of 10 differs on purpose from
  // the store's 8, so tests can tell which of the two was charged.
  CatalogItem charm{"charm", "tool", "Lucky Charm", "", {{"GC", 10}}, 3, std::nullopt};
  // Without a use count the lens cannot be consumed. It is the one item with prices in two
  // currencies.
  CatalogItem lens{"lens", "tool", "Lens", "", {{"GC", 50}, {"GE", 5}}, std::nullopt, std::nullopt};
  // Opening the chest grants one charm and 25 GC, and it takes an instance of the item "key".
  CatalogItem chest{"chest",
                    "box",
                    "Chest",
                    "",
                    {{"GC", 20}},
                    std::nullopt,
                    ContainerContents{{"charm"}, {{"GC", 25}}, "key"}};
  CatalogItem key{"key", "key", "Key", "", {{"GC", 5}}, std::nullopt, std::nullopt};
  content.catalogs[kCatalog] = {charm, lens, chest, key};
  // The charm's price is overridden, while an empty price map leaves the catalogue prices in
  // force, so the lens still costs 50 GC or 5 GE.
  content.stores.push_back(StoreContent{
      kCatalog, kStore, {{"charm", {{"GC", 8}}}, {"lens", {}}, {"chest", {}}, {"key", {}}}});
  return content;
}

// Fixture that gives each economy test the loaded shop and a signed-in player with no currency or
// items yet.
class EconomyTest : public ServiceConformance {
 protected:
  void SetUp() override {
    ServiceConformance::SetUp();
    // A skip in the base SetUp returns from that function only, so without this check the lines
    // below would still run for a skipped test.
    if (IsSkipped()) return;
    endpoint().LoadContent(Shop());
    player_ = NewPlayer("phone");
  }

  // Adds to the balance, so repeated calls accumulate. A failed ASSERT leaves only this helper,
  // and the calling test carries on.
  void Fund(const char* currency, std::int32_t amount) {
    ASSERT_THAT(Call(AddUserVirtualCurrencyRequest{currency, amount}, player_.ticket), Succeeds());
  }

  // Buys one item for GC at the price the caller expects, which must equal the store's price.
  // EXPECT is used because ASSERT cannot return from a non-void function; after a failure the
  // caller gets an empty instance.
  ItemInstance Buy(const char* itemId, std::int32_t price) {
    auto bought = Call(PurchaseItemRequest{kCatalog, kStore, itemId, price, "GC"}, player_.ticket);
    EXPECT_THAT(bought, Succeeds());
    return bought.ok() ? bought.value().items.at(0) : ItemInstance{};
  }

  // Reads items and balances together. A failed read is reported and gives an empty result, so a
  // test that expects an empty inventory still fails through the EXPECT.
  GetUserInventoryRequest::Result Inventory() {
    auto inventory = Call(GetUserInventoryRequest{}, player_.ticket);
    EXPECT_THAT(inventory, Succeeds());
    return inventory.ok() ? inventory.value() : GetUserInventoryRequest::Result{};
  }

  SignedIn player_;
};

// TEST_P bodies run only for a suite that has been instantiated, and EconomyTest is a suite
// separate from its base class.
GLINT_CONFORMANCE_SUITE(EconomyTest);

TEST_P(EconomyTest, TheCatalogueAndStoreListTheirItemsInOrder) {
  const auto catalog = Call(GetCatalogItemsRequest{kCatalog}, player_.ticket);
  ASSERT_THAT(catalog, Succeeds());
  EXPECT_THAT(
      catalog.value().catalog,
      ElementsAre(Field(&CatalogItem::itemId, "charm"), Field(&CatalogItem::itemId, "lens"),
                  Field(&CatalogItem::itemId, "chest"), Field(&CatalogItem::itemId, "key")));
  const auto store = Call(GetStoreItemsRequest{kCatalog, kStore}, player_.ticket);
  ASSERT_THAT(store, Succeeds());
  ASSERT_THAT(store.value().store, SizeIs(4));
  // The charm shows the store's own price, while the lens, listed without one, shows both of its
  // catalogue prices.
  EXPECT_EQ(store.value().store[0].virtualCurrencyPrices, (CurrencyAmounts{{"GC", 8}}));
  EXPECT_EQ(store.value().store[1].virtualCurrencyPrices, (CurrencyAmounts{{"GC", 50}, {"GE", 5}}));
  EXPECT_THAT(Call(GetCatalogItemsRequest{"v9"}, player_.ticket), FailsWith(ErrorCode::NotFound));
  EXPECT_THAT(Call(GetStoreItemsRequest{kCatalog, "none"}, player_.ticket),
              FailsWith(ErrorCode::NotFound));
}

TEST_P(EconomyTest, APurchaseChargesTheStorePriceAndAddsTheItem) {
  Fund("GC", 20);
  const ItemInstance charm = Buy("charm", 8);
  EXPECT_EQ(charm.itemId, "charm");
  EXPECT_EQ(charm.remainingUses, 3);
  EXPECT_EQ(charm.unitPrice, 8);
  const auto inventory = Inventory();
  EXPECT_THAT(inventory.inventory,
              ElementsAre(Field(&ItemInstance::itemInstanceId, charm.itemInstanceId)));
  // 20 GC less the store price of 8 leaves 12; charging the catalogue price would leave 10.
  EXPECT_EQ(inventory.virtualCurrency, (CurrencyAmounts{{"GC", 12}}));
}

TEST_P(EconomyTest, APurchaseThatDoesNotMatchTheStoreIsRefused) {
  Fund("GC", 100);
  struct Case {
    PurchaseItemRequest request;
    ErrorCode code;
  };
  // The first row offers the catalogue price of 10 where the store asks 8, which is a Conflict.
  // The second names a currency the charm has no price in, and the last a malformed currency code.
  // The 100 GC funded above keeps a lack of money from being the reason for refusal.
  const Case cases[] = {
      {{kCatalog, kStore, "charm", 10, "GC"}, ErrorCode::Conflict},
      {{kCatalog, kStore, "charm", 8, "GE"}, ErrorCode::InvalidRequest},
      {{kCatalog, kStore, "ghost", 8, "GC"}, ErrorCode::NotFound},
      {{kCatalog, "none", "charm", 8, "GC"}, ErrorCode::NotFound},
      {{kCatalog, kStore, "charm", 8, "gold"}, ErrorCode::InvalidRequest},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(Call(c.request, player_.ticket), FailsWith(c.code)) << c.request.itemId;
  }
  EXPECT_THAT(Inventory().inventory, IsEmpty());
}

TEST_P(EconomyTest, APurchaseWithoutTheFundsChangesNothing) {
  // One GC short of the price of 8, the closest balance that must still be refused.
  Fund("GC", 7);
  EXPECT_THAT(Call(PurchaseItemRequest{kCatalog, kStore, "charm", 8, "GC"}, player_.ticket),
              FailsWith(ErrorCode::InsufficientFunds));
  const auto inventory = Inventory();
  EXPECT_THAT(inventory.inventory, IsEmpty());
  EXPECT_EQ(inventory.virtualCurrency, (CurrencyAmounts{{"GC", 7}}));
}

TEST_P(EconomyTest, ConsumingUsesUpAnItemUntilItLeaves) {
  Fund("GC", 100);
  const ItemInstance charm = Buy("charm", 8);
  const auto used = Call(ConsumeItemRequest{charm.itemInstanceId, 2}, player_.ticket);
  ASSERT_THAT(used, Succeeds());
  EXPECT_EQ(used.value().remainingUses, 1);
  // One use is left of three, so asking for two is refused as a whole and the last use stays
  // available for the next call.
  EXPECT_THAT(Call(ConsumeItemRequest{charm.itemInstanceId, 2}, player_.ticket),
              FailsWith(ErrorCode::InvalidRequest));
  const auto last = Call(ConsumeItemRequest{charm.itemInstanceId, 1}, player_.ticket);
  ASSERT_THAT(last, Succeeds());
  EXPECT_EQ(last.value().remainingUses, 0);
  EXPECT_THAT(Inventory().inventory, IsEmpty());
  // Using the last charge removed the instance, so its id is now unknown.
  EXPECT_THAT(Call(ConsumeItemRequest{charm.itemInstanceId, 1}, player_.ticket),
              FailsWith(ErrorCode::NotFound));
}

TEST_P(EconomyTest, OnlyTheOwnerConsumesAndOnlyItemsWithUses) {
  Fund("GC", 100);
  const ItemInstance charm = Buy("charm", 8);
  const ItemInstance lens = Buy("lens", 50);
  const SignedIn other = NewPlayer("other");
  // Another player's item is answered as NotFound, the same as an id that does not exist.
  EXPECT_THAT(Call(ConsumeItemRequest{charm.itemInstanceId, 1}, other.ticket),
              FailsWith(ErrorCode::NotFound));
  EXPECT_THAT(Call(ConsumeItemRequest{lens.itemInstanceId, 1}, player_.ticket),
              FailsWith(ErrorCode::InvalidRequest));
  EXPECT_THAT(Call(ConsumeItemRequest{charm.itemInstanceId, 0}, player_.ticket),
              FailsWith(ErrorCode::InvalidRequest));
  EXPECT_THAT(Inventory().inventory, SizeIs(2));
}

TEST_P(EconomyTest, AContainerOpensWithItsKeyAndGrantsItsContents) {
  Fund("GC", 100);
  const ItemInstance chest = Buy("chest", 20);
  // Without the key the chest must stay closed and unspent, since the same instance is opened
  // below.
  EXPECT_THAT(Call(UnlockContainerInstanceRequest{kCatalog, chest.itemInstanceId, std::nullopt},
                   player_.ticket),
              FailsWith(ErrorCode::InvalidRequest));
  const ItemInstance key = Buy("key", 5);
  const auto opened =
      Call(UnlockContainerInstanceRequest{kCatalog, chest.itemInstanceId, key.itemInstanceId},
           player_.ticket);
  ASSERT_THAT(opened, Succeeds());
  EXPECT_THAT(opened.value().grantedItems, ElementsAre(Field(&ItemInstance::itemId, "charm")));
  // 100 less 20 for the chest and 5 for the key leaves 75, and the 25 GC inside brings it back to
  // 100.
  EXPECT_EQ(opened.value().virtualCurrency, (CurrencyAmounts{{"GC", 100}}));
  const auto inventory = Inventory();
  // The chest and the key are both used up, leaving the granted charm alone.
  EXPECT_THAT(inventory.inventory, ElementsAre(Field(&ItemInstance::itemId, "charm")));
  EXPECT_THAT(Call(UnlockContainerInstanceRequest{kCatalog, inventory.inventory[0].itemInstanceId,
                                                  std::nullopt},
                   player_.ticket),
              FailsWith(ErrorCode::InvalidRequest));
}

TEST_P(EconomyTest, AnOrderIsOpenedPaidInOneCurrencyAndConfirmedOnce) {
  const auto started =
      Call(StartPurchaseRequest{kCatalog, kStore, {{"charm", 2}, {"lens", 1}}}, player_.ticket);
  ASSERT_THAT(started, Succeeds());
  const std::string orderId = started.value().orderId;
  // Two charms at 8 and one lens at 50 make 66 GC. GE is no option because the charm has no price
  // in it.
  ASSERT_THAT(started.value().paymentOptions, ElementsAre(Field(&PaymentOption::price, 66)));
  EXPECT_THAT(Call(ConfirmPurchaseRequest{orderId}, player_.ticket),
              FailsWith(ErrorCode::InvalidRequest));
  EXPECT_THAT(Call(PayForPurchaseRequest{orderId, "GE"}, player_.ticket),
              FailsWith(ErrorCode::InvalidRequest));
  // Choosing the currency succeeds with an empty balance, because the money is taken when the
  // order is confirmed.
  const auto paid = Call(PayForPurchaseRequest{orderId, "GC"}, player_.ticket);
  ASSERT_THAT(paid, Succeeds());
  EXPECT_EQ(paid.value().purchasePrice, 66);

  // 65 GC is one short of 66. The failed confirmation must grant nothing and keep the order open,
  // so that one more GC lets the same order through.
  Fund("GC", 65);
  EXPECT_THAT(Call(ConfirmPurchaseRequest{orderId}, player_.ticket),
              FailsWith(ErrorCode::InsufficientFunds));
  EXPECT_THAT(Inventory().inventory, IsEmpty());
  Fund("GC", 1);
  const auto confirmed = Call(ConfirmPurchaseRequest{orderId}, player_.ticket);
  ASSERT_THAT(confirmed, Succeeds());
  // Two charms and one lens arrive as three separate instances.
  EXPECT_THAT(confirmed.value().items, SizeIs(3));
  // A balance spent down to zero stays listed with the value 0.
  EXPECT_EQ(Inventory().virtualCurrency, (CurrencyAmounts{{"GC", 0}}));
  EXPECT_THAT(Call(ConfirmPurchaseRequest{orderId}, player_.ticket),
              FailsWith(ErrorCode::Conflict));
}

TEST_P(EconomyTest, OrdersAreTheirOwnersAndListOnlySoldItems) {
  const auto started = Call(StartPurchaseRequest{kCatalog, kStore, {{"key", 1}}}, player_.ticket);
  ASSERT_THAT(started, Succeeds());
  const SignedIn other = NewPlayer("other");
  EXPECT_THAT(Call(PayForPurchaseRequest{started.value().orderId, "GC"}, other.ticket),
              FailsWith(ErrorCode::NotFound));
  // An order needs items the store sells, at least one line, and a quantity above zero.
  EXPECT_THAT(Call(StartPurchaseRequest{kCatalog, kStore, {{"ghost", 1}}}, player_.ticket),
              FailsWith(ErrorCode::NotFound));
  EXPECT_THAT(Call(StartPurchaseRequest{kCatalog, kStore, {}}, player_.ticket),
              FailsWith(ErrorCode::InvalidRequest));
  EXPECT_THAT(Call(StartPurchaseRequest{kCatalog, kStore, {{"key", 0}}}, player_.ticket),
              FailsWith(ErrorCode::InvalidRequest));
}

TEST_P(EconomyTest, BalancesChangeByPositiveAmountsOnly) {
  const auto added = Call(AddUserVirtualCurrencyRequest{"GC", 30}, player_.ticket);
  ASSERT_THAT(added, Succeeds());
  EXPECT_EQ(added.value().balance, 30);
  const auto taken = Call(SubtractUserVirtualCurrencyRequest{"GC", 30}, player_.ticket);
  ASSERT_THAT(taken, Succeeds());
  EXPECT_EQ(taken.value().balance, 0);
  // The change is signed, so a subtraction of 30 is reported as -30.
  EXPECT_EQ(taken.value().balanceChange, -30);
  EXPECT_THAT(Call(AddUserVirtualCurrencyRequest{"GC", 0}, player_.ticket),
              FailsWith(ErrorCode::InvalidRequest));
  // A negative subtraction would amount to an addition, so it is refused like zero.
  EXPECT_THAT(Call(SubtractUserVirtualCurrencyRequest{"GC", -5}, player_.ticket),
              FailsWith(ErrorCode::InvalidRequest));
  EXPECT_THAT(Call(AddUserVirtualCurrencyRequest{"g c", 5}, player_.ticket),
              FailsWith(ErrorCode::InvalidRequest));
  // The balance is filled to the largest 32-bit value, so adding 1 must be refused instead of
  // wrapping around.
  Fund("GE", std::numeric_limits<std::int32_t>::max());
  EXPECT_THAT(Call(AddUserVirtualCurrencyRequest{"GE", 1}, player_.ticket),
              FailsWith(ErrorCode::InvalidRequest));
}

}  // namespace
}  // namespace service::test
