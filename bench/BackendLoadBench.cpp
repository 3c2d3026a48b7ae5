// Many players at once against glint-backend's server over loopback, each on one kept-alive
// connection, on a fresh store every run: SQLite in a new file, or a new schema of the
// PostgreSQL database --db names. Each phase runs one kind of request from every client at
// once (sign-in, write, read, currency, a mix that checks every client reads back only its own
// writes and loses none, and GET /health on the same server) and prints requests/s and
// p50/p99 latency; on PostgreSQL also the statements per request, each one round trip.
#include <curl/curl.h>
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "BackendServer.h"
#include "StorageFactory.h"
#include "core/Service.h"
#include "service/HttpTransport.h"
#include "storage/postgres/PostgresRoundTrips.h"

namespace {

using Clock = std::chrono::steady_clock;

// With the defaults each phase sends 100 x 200 = 20,000 requests. Values given on the command line
// are always above zero, so a phase never divides by an empty count.
struct LoadSettings {
  int clients = 100;
  int requestsPerClient = 200;
  // The storage as glint-backend's --db names it; a fresh SQLite file unless given.
  std::string database;
};

// Writes cycle through these keys, so a client overwrites its own entries: request 10 writes k2
// again, after request 2.
constexpr int kKeys = 8;
constexpr const char* kCurrency = "GC";

// One player's blocking calls over the app's transport, and what it wrote, to check reads.
class LoadClient {
 public:
  // The transport and the curl handle live as long as the client, which lets both reuse their
  // connections between requests.
  LoadClient(int index, const std::string& url)
      : index_(index), url_(url), transport_({.baseUrl = url}), health_(curl_easy_init()) {}
  ~LoadClient() { curl_easy_cleanup(health_); }

  // Turns the transport's callback into a blocking call. The callback holds a reference to the
  // local promise, which stays valid because get() does not return before the callback has set it.
  template <typename R>
  service::Outcome<typename R::Result> Call(const R& request) {
    std::promise<service_client::Answer> answer;
    transport_.Send(service::AnyRequest(request), ticket_, [&answer](service_client::Answer reply) {
      answer.set_value(std::move(reply));
    });
    service_client::Answer outcome = answer.get_future().get();
    if (!outcome) return outcome.error();
    // The answer is a variant whose alternatives stand in the same order as the request types, so
    // the request's index picks its result. An error has to return first, as it holds no variant.
    return std::get<service::AlternativeIndex<R, service::AnyRequest>()>(
        std::move(outcome.value()));
  }

  // One request of the phase; the fault it found, or empty.
  std::string Request(const std::string& phase, int r) {
    if (phase == "sign-in") return SignIn();
    if (phase == "write") return Write(r);
    if (phase == "read") return Read();
    if (phase == "currency") return AddCurrency();
    if (phase == "health") return Health();
    // Only the mix gets here: requests 0, 1, 2 and 3 write, read, add and check the balance, then
    // the round repeats.
    switch (r % 4) {
      case 0:
        return Write(r);
      case 1:
        return Read();
      case 2:
        return AddCurrency();
      default:
        return CheckBalance();
    }
  }

 private:
  std::string SignIn() {
    // The device id comes from the client's index, so every client signs in as a different player.
    // Each repeat replaces the ticket that the later calls send.
    const auto signedIn =
        Call(service::LoginWithDeviceIdRequest{"LOAD", "device-" + std::to_string(index_), true});
    if (!signedIn) return "a sign-in failed: " + signedIn.error().message;
    ticket_ = signedIn.value().ticket;
    return {};
  }

  std::string Write(int r) {
    const std::string key = "k" + std::to_string(r % kKeys);
    // The value names both client and request, so another player's data and an outdated write both
    // show up in a read. Client 3 at request 10 stores "client-3-10" under k2.
    const std::string value = "client-" + std::to_string(index_) + "-" + std::to_string(r);
    if (!Call(service::UpdateUserDataRequest{{{key, value}}, {}, {}})) return "a write failed";
    // Recorded only after the server has accepted the write, so the map holds exactly what a read
    // must return.
    written_[key] = value;
    return {};
  }

  std::string Read() {
    const auto read = Call(service::GetUserDataRequest{});
    if (!read) return "a read failed";
    std::map<std::string, std::string> seen;
    for (const auto& [key, entry] : read.value().data) seen[key] = entry.value;
    // Compares the whole maps: a missing, extra or stale entry is a fault.
    return seen == written_ ? "" : "a read showed other data than this client wrote";
  }

  std::string AddCurrency() {
    if (!Call(service::AddUserVirtualCurrencyRequest{kCurrency, 1})) return "an addition failed";
    // The count carries over from the currency phase into the mix. With 200 requests it enters the
    // mix at 200, and the first balance check there expects 201.
    ++added_;
    return {};
  }

  std::string CheckBalance() {
    const auto inventory = Call(service::GetUserInventoryRequest{});
    if (!inventory) return "an inventory read failed";
    const auto& balances = inventory.value().virtualCurrency;
    // A currency absent from the inventory counts as a balance of 0.
    return (balances.contains(kCurrency) ? balances.at(kCurrency) : 0) == added_
               ? ""
               : "the balance lost an addition";
  }

  std::string Health() {
    const std::string address = url_ + "/health";
    curl_easy_setopt(health_, CURLOPT_URL, address.c_str());
    // Keeps libcurl from using signals for its timeouts, which is not safe with many threads.
    curl_easy_setopt(health_, CURLOPT_NOSIGNAL, 1L);
    // Discards the body, which libcurl would otherwise print to standard output. Returning less
    // than the full size would abort the transfer. The plus sign makes the lambda a plain function
    // pointer, as the variadic call needs.
    curl_easy_setopt(
        health_, CURLOPT_WRITEFUNCTION,
        +[](char*, std::size_t size, std::size_t count, void*) { return size * count; });
    // Stays 0 when the transfer itself fails, so that counts as a fault too.
    long status = 0;
    if (curl_easy_perform(health_) == CURLE_OK) {
      curl_easy_getinfo(health_, CURLINFO_RESPONSE_CODE, &status);
    }
    return status == 200 ? "" : "a health check failed";
  }

  const int index_;
  const std::string url_;
  std::string ticket_;
  std::map<std::string, std::string> written_;
  std::int32_t added_ = 0;
  service_client::HttpTransport transport_;
  CURL* health_;
};

// Expects ascending values and rounds the position down: for 20,000 values the p99 is at index
// 19,799.
double Percentile(const std::vector<double>& sorted, double fraction) {
  if (sorted.empty()) return 0;
  return sorted[static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1))];
}

// Runs one phase on every client at once and prints its line; false when a client found a fault.
bool RunPhase(const std::string& phase, std::vector<std::unique_ptr<LoadClient>>& clients,
              int requests, bool postgres) {
  // The server runs in this process, so the counter's growth over the phase is what its requests
  // cost.
  const std::uint64_t tripsBefore = service::postgresRoundTrips;
  // Sized before the threads start, and each thread appends only to its own list, so no lock is
  // needed.
  std::vector<std::vector<double>> latencies(clients.size());
  std::vector<std::future<std::string>> faults;
  const auto start = Clock::now();
  for (std::size_t c = 0; c < clients.size(); ++c) {
    // The explicit policy gives each client a thread at once; a deferred task would run only at
    // get(), one after the other. The index is captured by value because the loop changes it.
    faults.push_back(std::async(std::launch::async, [&, c] {
      for (int r = 0; r < requests; ++r) {
        const auto sent = Clock::now();
        std::string fault = clients[c]->Request(phase, r);
        latencies[c].push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        // A client stops at its first fault, with that request's latency already counted; the
        // others go on.
        if (!fault.empty()) return "client " + std::to_string(c) + ": " + fault;
      }
      return std::string();
    }));
  }
  bool clean = true;
  // Getting every result waits for the slowest client, so the elapsed time must be taken after
  // this loop.
  for (auto& fault : faults) {
    if (const std::string text = fault.get(); !text.empty()) {
      std::cerr << "fault in " << phase << ": " << text << '\n';
      clean = false;
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::vector<double> all;
  for (const auto& client : latencies) all.insert(all.end(), client.begin(), client.end());
  std::sort(all.begin(), all.end());
  std::cout << std::left << std::setw(10) << phase << std::right << std::fixed
            << std::setprecision(0) << std::setw(9) << static_cast<double>(all.size()) / seconds
            << " requests/s  p50 " << std::setprecision(2) << std::setw(7) << Percentile(all, 0.50)
            << " ms  p99 " << std::setw(7) << Percentile(all, 0.99) << " ms";
  if (postgres) {
    std::cout << "  " << std::setprecision(1)
              << static_cast<double>(service::postgresRoundTrips - tripsBefore) /
                     static_cast<double>(all.size())
              << " round trips/request";
  }
  std::cout << '\n';
  return clean;
}

std::optional<LoadSettings> ParseSettings(int argc, char** argv) {
  LoadSettings settings;
  // The program's name plus option and value pairs make an odd count; an even one means a value is
  // missing.
  if (argc % 2 == 0) return std::nullopt;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--db") {
      settings.database = argv[i + 1];
      continue;
    }
    // Text that is not a number becomes 0 and is refused like zero and negative values. The
    // database address is handled above because it is not a number.
    const int value = std::atoi(argv[i + 1]);
    if (value <= 0) return std::nullopt;
    if (option == "--clients") {
      settings.clients = value;
    } else if (option == "--requests") {
      settings.requestsPerClient = value;
    } else {
      return std::nullopt;
    }
  }
  return settings;
}

// A schema of its own in the PostgreSQL database, dropped at the end, so every run starts on
// an empty store.
class FreshSchema {
 public:
  explicit FreshSchema(const std::string& url)
      : server_(url), name_("glint_load_" + std::to_string(std::random_device{}())) {
    ok_ = Run("CREATE SCHEMA " + name_);
  }
  ~FreshSchema() {
    // Only a schema that this object created is dropped.
    if (ok_) Run("DROP SCHEMA " + name_ + " CASCADE");
  }
  bool ok() const { return ok_; }
  // Sets the search path for each connection opened with this address, so unqualified table names
  // resolve to the new schema. The equals sign is escaped because it stands inside a query value.
  std::string url() const {
    return server_ + (server_.find('?') == std::string::npos ? "?" : "&") +
           "options=-csearch_path%3D" + name_;
  }

 private:
  bool Run(const std::string& sql) const {
    PGconn* connection = PQconnectdb(server_.c_str());
    // Silences notices, such as the list of objects a cascading drop removes, which libpq prints
    // to standard error by default.
    PQsetNoticeProcessor(
        connection, [](void*, const char*) {}, nullptr);
    PGresult* result = PQexec(connection, sql.c_str());
    // A failed connection also ends here: the result is then null, which libpq reports as a fatal
    // error and accepts in PQclear.
    const bool done = PQresultStatus(result) == PGRES_COMMAND_OK;
    if (!done) std::cerr << sql << " failed: " << PQerrorMessage(connection);
    PQclear(result);
    PQfinish(connection);
    return done;
  }

  std::string server_;
  std::string name_;
  bool ok_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  const auto settings = ParseSettings(argc, argv);
  if (!settings) {
    std::cerr << "usage: backend_load_bench [--clients N] [--requests M] [--db ADDRESS]\n";
    return 2;
  }
  const bool postgres = settings->database.starts_with("postgres");
  const auto folder = std::filesystem::temp_directory_path() /
                      ("glint-load-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  // Declared outside the block below, so the schema is dropped after the storage in that block is
  // gone.
  std::optional<FreshSchema> schema;
  if (postgres) schema.emplace(settings->database);
  if (schema && !schema->ok()) return 1;
  if (!postgres && !settings->database.empty()) {
    std::cerr << "--db takes a postgresql:// address; SQLite runs on a fresh file\n";
    return 2;
  }

  bool clean = false;
  {
    const service::ServiceLog quiet([](service::LogLevel level, std::string_view text) {
      if (level != service::LogLevel::Info) std::cerr << text << '\n';
    });
    const std::string database =
        schema ? schema->url() : "sqlite:" + (folder / "service.db").string();
    // Declared before the service and the server that refer to it, so it is destroyed after them.
    auto storage = server::OpenStorage(database, {}, quiet);
    if (!storage) return 1;
    const service::Service service(*storage, service::ServiceSettings{}, quiet);
    server::BackendServer http(service, *storage, quiet);
    // Port 0 lets the system choose a free port, which Bind returns.
    const auto port = http.Bind("127.0.0.1", 0);
    if (!port) return 1;
    // Serve occupies its thread until Stop; the loop below holds the clients back until the server
    // is running.
    std::thread serving([&] { http.Serve(); });
    while (!http.running()) std::this_thread::yield();
    const std::string url = "http://127.0.0.1:" + std::to_string(*port);

    std::vector<std::unique_ptr<LoadClient>> clients;
    for (int c = 0; c < settings->clients; ++c) {
      clients.push_back(std::make_unique<LoadClient>(c, url));
    }
    std::cout << settings->clients << " clients x " << settings->requestsPerClient
              << " requests per phase on " << (postgres ? "PostgreSQL" : "SQLite") << '\n';
    clean = true;
    // Sign-ins first: every later phase needs a ticket.
    for (const char* phase : {"sign-in", "write", "read", "currency", "mix", "health"}) {
      // RunPhase stands before the && so that later phases still run after a fault.
      clean = RunPhase(phase, clients, settings->requestsPerClient, postgres) && clean;
    }
    // The clients go first, closing their connections before the server stops. The thread must
    // then be joined, since destroying a joinable thread ends the program.
    clients.clear();
    http.Stop();
    serving.join();
  }
  std::filesystem::remove_all(folder);
  return clean ? 0 : 1;
}
