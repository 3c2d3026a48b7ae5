#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <vector>

#include "Conformance.h"
#include "CoreEndpoint.h"
#include "security/PasswordHasher.h"

namespace service::test {
namespace {

// Counts the transactions that are open at any moment.
class ObservedStorage : public Storage {
 public:
  explicit ObservedStorage(std::unique_ptr<Storage> inner) : inner_(std::move(inner)) {}

  bool Run(Access access, const std::function<TransactionEnd(Transaction&)>& work) override {
    return inner_->Run(access, [&](Transaction& tx) {
      ++open_;
      const TransactionEnd end = work(tx);
      --open_;
      return end;
    });
  }
  bool Reachable() override { return inner_->Reachable(); }

  int open() const { return open_; }

 private:
  std::unique_ptr<Storage> inner_;
  std::atomic<int> open_ = 0;
};

// Notes how many transactions were open at each hash, and holds checks until let go.
class HoldingHasher : public PasswordHasher {
 public:
  explicit HoldingHasher(const ObservedStorage*& storage)
      : PasswordHasher(PasswordCost::Minimum), storage_(storage) {}

  std::optional<std::string> Hash(std::string_view password) const override {
    Note();
    return PasswordHasher::Hash(password);
  }
  bool Matches(std::string_view password, const std::string& hash) const override {
    Note();
    std::unique_lock lock(mutex_);
    ++checking_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return released_; });
    return PasswordHasher::Matches(password, hash);
  }

  void WaitUntilChecking() const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return checking_ > 0; });
  }
  void Release() const {
    const std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  std::vector<int> openAtEachHash() const {
    const std::lock_guard lock(mutex_);
    return openAtEachHash_;
  }

 private:
  void Note() const {
    const std::lock_guard lock(mutex_);
    openAtEachHash_.push_back(storage_->open());
  }

  const ObservedStorage*& storage_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  mutable int checking_ = 0;
  mutable bool released_ = false;
  mutable std::vector<int> openAtEachHash_;
};

TEST(PasswordHashingTest, PasswordsAreHashedOutsideEveryTransactionWhileOthersAreServed) {
  glint::test::TempFolder folder;
  const ObservedStorage* observed = nullptr;
  auto hasher = std::make_shared<HoldingHasher>(observed);
  CoreEndpoint core(
      [&](Timestamp now, const ServiceLog& log) {
        auto storage = std::make_unique<ObservedStorage>(
            SqliteStorage::Open(folder.path() / "s.db", now, log));
        observed = storage.get();
        return storage;
      },
      [&](ServiceSettings& settings) { settings.passwordHasher = hasher; });
  const auto owner = core.Call(LoginWithDeviceIdRequest{kTitle, "phone-1", true});
  const auto other = core.Call(LoginWithDeviceIdRequest{kTitle, "phone-2", true});
  ASSERT_TRUE(owner.ok() && other.ok());
  ASSERT_TRUE(core.Call(AddUsernamePasswordRequest{"robin", "lantern1", "robin@example.test"},
                        owner.value().ticket)
                  .ok());

  auto signIn = std::async(std::launch::async, [&] {
    return core.Call(LoginWithUsernameRequest{kTitle, "robin", "lantern1"});
  });
  hasher->WaitUntilChecking();
  // Held inside the check, the sign-in keeps no storage from another player's request.
  EXPECT_TRUE(core.Call(UpdateUserDataRequest{{{"k", "v"}}, {}, {}}, other.value().ticket).ok());
  hasher->Release();
  EXPECT_TRUE(signIn.get().ok());
  EXPECT_EQ(hasher->openAtEachHash(), (std::vector<int>{0, 0}));
}

}  // namespace
}  // namespace service::test
