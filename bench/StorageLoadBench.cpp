// The service core on its storage, without a transport, under many clients at once: what the
// storage work of each kind of request costs. Runs on a fresh SQLite file and, when
// GLINT_BENCH_POSTGRES_URL names a server, on a scratch schema of it (dropped after), and
// prints requests per second and p50/p99 for sign-in, read, write, currency and their mix.
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/Service.h"
#include "security/Random.h"
#include "storage/postgres/PostgresRoundTrips.h"
#include "storage/postgres/PostgresStorage.h"
#include "storage/sqlite/SqliteStorage.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kClients = 100;
// Applies to each kind, so a storage takes about 15 seconds for the five. Clients test it between
// requests, so a request in flight at the end still finishes and counts.
constexpr auto kRunTime = std::chrono::seconds(3);
constexpr const char* kTitle = "LOAD";

// The order matters twice: kKindNames is indexed by these values, and Mix draws from the first
// four, so it has to stay last or Send could pick Mix again.
enum class Kind { SignIn, Read, Write, Currency, Mix };
constexpr const char* kKindNames[] = {"sign-in", "read", "write", "currency", "mix"};

struct Player {
  std::string device;
  std::string ticket;
};

bool Send(const service::Service& service, Kind kind, Player& player, int round) {
  switch (kind) {
    case Kind::SignIn: {
      const auto signedIn =
          service.Call(service::LoginWithDeviceIdRequest{kTitle, player.device, true});
      // A failed sign-in leaves the earlier ticket in place, so the player's later requests still
      // carry it.
      if (signedIn.ok()) player.ticket = signedIn.value().ticket;
      return signedIn.ok();
    }
    case Kind::Read:
      return service.Call(service::GetUserDataRequest{}, player.ticket).ok();
    case Kind::Write:
      // Keys cycle through k0 to k7, so a player's data stops growing after eight writes.
      return service
          .Call(service::UpdateUserDataRequest{{{"k" + std::to_string(round % 8), "v"}}, {}, {}},
                player.ticket)
          .ok();
    case Kind::Currency:
      return service.Call(service::AddUserVirtualCurrencyRequest{"GC", 1}, player.ticket).ok();
    case Kind::Mix:
      // The remainder picks the kind and the quotient becomes its own round. Round 6 is a Write
      // with round 1, so key k1; passing 6 itself would confine the mix's writes to k2 and k6.
      return Send(service, static_cast<Kind>(round % 4), player, round / 4);
  }
  return false;
}

// Needs ascending input and a fraction from 0 to 1. The index is cut down, not interpolated: with
// 200 values, 0.99 gives 197.01 and so element 197.
double Percentile(const std::vector<double>& sorted, double fraction) {
  if (sorted.empty()) return 0;
  return sorted[static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1))];
}

// Exchanges with the database so far; none for a storage in the process.
using RoundTrips = std::function<std::uint64_t()>;

void Measure(const std::string& storageName, const service::Service& service, Kind kind,
             const RoundTrips& roundTrips) {
  // Sized before the threads start and written by each client in its own slot alone, so no lock is
  // needed.
  std::vector<std::vector<double>> latencies(kClients);
  std::vector<int> failures(kClients, 0);
  std::vector<std::thread> clients;
  // Int rather than bool, because std::vector<bool> packs neighbours into shared words and the
  // clients' writes would race.
  std::vector<int> signedIn(kClients, 0);
  const std::uint64_t tripsBefore = roundTrips ? roundTrips() : 0;
  const auto start = Clock::now();
  for (int c = 0; c < kClients; ++c) {
    clients.emplace_back([&, c] {
      Player player{"device-" + std::to_string(c), {}};
      // Gets the ticket the other kinds need. It is left out of the latencies, though its time
      // falls within the run.
      signedIn[c] = Send(service, Kind::SignIn, player, 0) ? 1 : 0;
      for (int round = 0; Clock::now() - start < kRunTime; ++round) {
        const auto sent = Clock::now();
        if (!Send(service, kind, player, round)) ++failures[c];
        latencies[c].push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
      }
    });
  }
  // The slots may be read only after the joins, which also put the last requests' overrun into the
  // elapsed time.
  for (std::thread& client : clients) client.join();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::vector<double> all;
  for (const auto& client : latencies) all.insert(all.end(), client.begin(), client.end());
  std::sort(all.begin(), all.end());
  int failed = 0;
  for (const int count : failures) failed += count;
  std::string trips;
  if (roundTrips) {
    // The untimed sign-ins made round trips too, so the successful ones join the divisor: 100 of
    // them and 5,000 timed requests give 5,100.
    std::size_t requests = all.size();
    for (const int one : signedIn) requests += static_cast<std::size_t>(one);
    // Cuts the text rather than rounding: 2.987654 prints as 2.98.
    trips = "  round trips " + std::to_string(static_cast<double>(roundTrips() - tripsBefore) /
                                              static_cast<double>(requests))
                                   .substr(0, 4);
  }
  std::printf("%-10s %-9s %9.0f req/s  p50 %7.2f ms  p99 %7.2f ms  failed %d%s\n",
              storageName.c_str(), kKindNames[static_cast<int>(kind)],
              static_cast<double>(all.size()) / seconds, Percentile(all, 0.5),
              Percentile(all, 0.99), failed, trips.c_str());
}

void MeasureAll(const std::string& storageName, service::Storage& storage,
                const RoundTrips& roundTrips) {
  const service::ServiceLog quiet([](service::LogLevel level, std::string_view text) {
    if (level == service::LogLevel::Error) std::cerr << text << '\n';
  });
  const service::Service service(storage, service::ServiceSettings{}, quiet);
  // All kinds share one storage and the same device names, so later kinds run on the data earlier
  // ones left.
  for (const Kind kind : {Kind::SignIn, Kind::Read, Kind::Write, Kind::Currency, Kind::Mix}) {
    Measure(storageName, service, kind, roundTrips);
  }
}

// A schema of its own on the server, so every run starts empty; dropped when done.
class ScratchSchema {
 public:
  explicit ScratchSchema(std::string url)
      : url_(std::move(url)), name_("load_" + service::RandomHex(6)) {
    Command("CREATE SCHEMA " + name_);
  }
  // Without CASCADE, PostgreSQL refuses to drop a schema that still holds objects.
  ~ScratchSchema() { Command("DROP SCHEMA " + name_ + " CASCADE"); }
  // Expects a URI, since the search path is appended as a query parameter; %3D is the equals sign
  // inside its value.
  std::string url() const {
    return url_ + (url_.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" +
           name_;
  }

 private:
  void Command(const std::string& sql) const {
    PGconn* connection = PQconnectdb(url_.c_str());
    PQclear(PQexec(connection, sql.c_str()));
    // PQconnectdb hands back an object even when connecting fails, so it is released in either
    // case.
    PQfinish(connection);
  }

  std::string url_;
  std::string name_;
};

}  // namespace

int main() {
  const service::ServiceLog log(
      [](service::LogLevel, std::string_view text) { std::cerr << text << '\n'; });
  {
    const auto file = std::filesystem::temp_directory_path() /
                      ("glint-storage-load-" + service::RandomHex(6) + ".db");
    {
      auto storage = service::SqliteStorage::Open(file, {}, log);
      if (!storage) return 1;
      MeasureAll("sqlite", *storage, nullptr);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
  }
  if (const char* url = std::getenv("GLINT_BENCH_POSTGRES_URL")) {
    // Declared before the storage so that it is destroyed after it, dropping the schema once the
    // storage is gone.
    const ScratchSchema schema(url);
    auto storage = service::PostgresStorage::Open(schema.url(), {}, log, 16);
    if (!storage) return 1;
    // The counter is a running total, so Measure works with the difference across a run.
    MeasureAll("postgresql", *storage, [] { return service::postgresRoundTrips.load(); });
  }
  return 0;
}
