/*
 * Opens storage from an address through OpenStorage and checks that the prefix selects SQLite or
 * PostgreSQL. An address that can't be opened gives no storage and at least one log line, which
 * the fixture collects.
 */
#include "StorageFactory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PostgresTestSchema.h"
#include "TempFolder.h"

namespace server {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;

class StorageFactoryTest : public ::testing::Test {
 protected:
  glint::test::TempFolder folder_;
  std::vector<std::string> lines_;
  service::ServiceLog log_{
      [this](service::LogLevel, std::string_view text) { lines_.emplace_back(text); }};
};

TEST_F(StorageFactoryTest, OpensASqliteFile) {
  const auto file = folder_.path() / "s.db";
  const auto storage = OpenStorage("sqlite:" + file.string(), {}, log_);
  ASSERT_TRUE(storage);
  EXPECT_TRUE(storage->Reachable());
  // The file did not exist before, so opening also creates it.
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(StorageFactoryTest, OpensAPostgresqlDatabase) {
  if (const std::string reason = service::test::PostgresUnavailable(); !reason.empty())
    GTEST_SKIP() << reason;
  // Declared before storage, so the schema is destroyed after the storage that uses it.
  const service::test::PostgresTestSchema schema;
  const auto storage = OpenStorage(schema.url(), {}, log_);
  ASSERT_TRUE(storage);
  EXPECT_TRUE(storage->Reachable());
}

TEST_F(StorageFactoryTest, RefusesAnAddressItCannotOpenAndKeepsItsPasswordOutOfTheLog) {
  for (const std::string address :
       {"sqlite:", "mysql://glint:pa55word@db/glint", "pa55word", "sqlite:/no/such/folder/s.db"}) {
    lines_.clear();
    EXPECT_FALSE(OpenStorage(address, {}, log_)) << address;
    // Needed beside the next check, since Each also holds for an empty list.
    EXPECT_FALSE(lines_.empty()) << address;
    EXPECT_THAT(lines_, Each(Not(HasSubstr("pa55word")))) << address;
  }
  // lines_ is cleared for each address, so this sees only the last one's lines; the folder address
  // must stay last.
  EXPECT_THAT(lines_, Contains(HasSubstr("/no/such/folder")));
}

}  // namespace
}  // namespace server
