// Device sign-ins of one player on the service core over SQLite: a fresh player against one
// whose account holds 20,000 sessions from before sessions were capped. After its first
// sign-in ends all but the newest, the second signs in as fast as the first.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/Service.h"
#include "security/Random.h"
#include "storage/sqlite/SqliteStorage.h"

namespace {

constexpr const char* kTitle = "T1";

// A database file of its own, removed with its WAL files once everything on it has closed.
struct ScratchFile {
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  ScratchFile()
      : path(std::filesystem::temp_directory_path() /
             ("glint-sessions-bench-" + service::RandomHex(8) + ".db")) {}
  ~ScratchFile() {
    for (const char* suffix : {"", "-wal", "-shm"}) {
      std::filesystem::remove(path.string() + suffix);
    }
  }
  std::filesystem::path path;
};

class SignInBench {
 public:
  explicit SignInBench(int earlierSessions)
      : storage_(service::SqliteStorage::Open(file_.path, {}, log_)),
        service_(*storage_, {}, log_) {
    if (!storage_) throw std::runtime_error("the bench database cannot be opened");
    const auto first = service_.Call(service::LoginWithDeviceIdRequest{kTitle, "phone", true});
    if (!first.ok()) throw std::runtime_error(first.error().message);
    AddSessions(first.value().playerId, earlierSessions);
  }
  SignInBench(const SignInBench&) = delete;
  SignInBench& operator=(const SignInBench&) = delete;

  bool SignIn() {
    return service_.Call(service::LoginWithDeviceIdRequest{kTitle, "phone", false}).ok();
  }

 private:
  // Live sessions as a service without a cap would have kept them, numbered as sign-ins.
  void AddSessions(const std::string& playerId, int count) {
    const std::int64_t farFuture = std::int64_t{4'000'000'000'000};
    storage_->Run(service::Access::Write, [&](service::Transaction& tx) {
      for (int i = 0; i < count; ++i) {
        tx.Write(
            "INSERT INTO sessions (session_id, secret_hash, title_id, player_id, expires_at, "
            "client_address, sequence) VALUES (?, '', ?, ?, ?, '', ?)",
            {service::RandomHex(16), std::string(kTitle), playerId, farFuture + i,
             std::int64_t{i + 2}});
      }
      tx.Write("UPDATE players SET sessions_started = ? WHERE player_id = ?",
               {std::int64_t{count + 1}, playerId});
      return service::TransactionEnd::Commit;
    });
  }

  ScratchFile file_;
  service::ServiceLog log_{[](service::LogLevel, std::string_view) {}};
  std::unique_ptr<service::SqliteStorage> storage_;
  service::Service service_;
};

void BM_DeviceSignIn(benchmark::State& state) {
  SignInBench bench(static_cast<int>(state.range(0)));
  // The first sign-in ends the sessions past the cap; the figure is of the ones after it.
  if (!bench.SignIn()) state.SkipWithError("the first sign-in failed");
  for (auto _ : state) {
    if (!bench.SignIn()) state.SkipWithError("a sign-in failed");
  }
}
BENCHMARK(BM_DeviceSignIn)->ArgName("earlierSessions")->Arg(0)->Arg(20000);

}  // namespace

BENCHMARK_MAIN();
