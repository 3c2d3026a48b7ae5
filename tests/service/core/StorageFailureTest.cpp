#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Service.h"

namespace service {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// A storage that cannot be reached, as a database server that went away.
class UnreachableStorage : public Storage {
 public:
  bool Run(Access, const std::function<TransactionEnd(Transaction&)>&) override { return false; }
  bool Reachable() override { return false; }
};

TEST(StorageFailureTest, AnUnreachableStorageRefusesEveryRequestAndSaysSo) {
  UnreachableStorage storage;
  std::vector<std::string> lines;
  const ServiceLog log([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
  const Service service(storage, ServiceSettings{}, log);

  const auto signIn = service.Call(LoginWithDeviceIdRequest{"T1", "phone", true});
  ASSERT_FALSE(signIn.ok());
  EXPECT_EQ(signIn.error().code, ErrorCode::StorageFailure);
  const auto read = service.Call(GetTitleDataRequest{}, "any.ticket");
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().code, ErrorCode::StorageFailure);
  EXPECT_THAT(lines, Contains(HasSubstr("LoginWithDeviceId failed in storage")));
  EXPECT_THAT(lines, Contains(HasSubstr("GetTitleData failed in storage")));
}

}  // namespace
}  // namespace service
