#include "content/TitleContentLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "storage/sqlite/SqliteStorage.h"

namespace service {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class TitleContentLoaderTest : public ::testing::Test {
 protected:
  TitleContentLoaderTest() { storage_ = SqliteStorage::Open(folder_.path() / "s.db", {}, log_); }

  std::vector<std::string> StoredTitleData() {
    std::vector<std::string> values;
    EXPECT_TRUE(storage_->Run(Access::Read, [&](Transaction& tx) {
      for (const SqlRow& row : tx.Query("SELECT value FROM title_data ORDER BY data_key", {})) {
        values.push_back(row.Text(0));
      }
      return TransactionEnd::Commit;
    }));
    return values;
  }

  glint::test::TempFolder folder_;
  std::vector<std::string> lines_;
  ServiceLog log_{[this](LogLevel, std::string_view text) { lines_.emplace_back(text); }};
  std::unique_ptr<SqliteStorage> storage_;
};

TEST_F(TitleContentLoaderTest, UnfitContentIsRefusedWholeAndTheStoredContentKept) {
  TitleContent good;
  good.titleId = "T1";
  good.titleData = {{"Odds", "old"}};
  ASSERT_TRUE(LoadTitleContent(*storage_, good, log_));

  struct Case {
    std::string problem;
    std::function<void(TitleContent&)> spoil;
  };
  const CatalogItem item{"charm", "", "Charm", "", {{"GC", 5}}, std::nullopt, std::nullopt};
  const Case cases[] = {
      {"titleId", [](TitleContent& c) { c.titleId = "T 1"; }},
      {"no itemId", [&](TitleContent& c) { c.catalogs["v1"] = {CatalogItem{}}; }},
      {"negative price",
       [&](TitleContent& c) {
         CatalogItem cheap = item;
         cheap.virtualCurrencyPrices["GC"] = -1;
         c.catalogs["v1"] = {cheap};
       }},
      {"no uses",
       [&](TitleContent& c) {
         CatalogItem used = item;
         used.usageCount = 0;
         c.catalogs["v1"] = {used};
       }},
      {"takes currency away",
       [&](TitleContent& c) {
         CatalogItem chest = item;
         chest.container = ContainerContents{{}, {{"GC", -3}}, std::nullopt};
         c.catalogs["v1"] = {chest};
       }},
      {"storeId",
       [](TitleContent& c) {
         c.stores.push_back(StoreContent{"v1", "", {}});
       }},
      {"negative price",
       [](TitleContent& c) {
         c.stores.push_back(StoreContent{"v1", "main", {{"charm", {{"GC", -2}}}}});
       }},
      {"charm, which catalogue v2 does not have",
       [&](TitleContent& c) {
         c.catalogs["v1"] = {item};
         c.catalogs["v2"] = {};
         c.stores.push_back(StoreContent{"v2", "main", {{"charm", {{"GC", 2}}}}});
       }},
      {"charm, which catalogue v3 does not have",
       [&](TitleContent& c) {
         c.catalogs["v1"] = {item};
         c.stores.push_back(StoreContent{"v3", "main", {{"charm", {{"GC", 2}}}}});
       }},
      {"newsId", [](TitleContent& c) { c.news.push_back(NewsItem{}); }},
  };
  for (const Case& c : cases) {
    TitleContent spoiled = good;
    spoiled.titleData = {{"Odds", "new"}};
    c.spoil(spoiled);
    lines_.clear();
    EXPECT_FALSE(LoadTitleContent(*storage_, spoiled, log_)) << c.problem;
    EXPECT_THAT(lines_, Contains(HasSubstr(c.problem)));
    EXPECT_EQ(StoredTitleData(), std::vector<std::string>{"old"}) << c.problem;
  }
}

}  // namespace
}  // namespace service
