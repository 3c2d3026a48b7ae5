// Many players at once against glint-backend's server on SQLite, over loopback: each client
// signs in and sends a mix of writes and reads, checking that it reads back only its own
// writes and that none is lost. Prints requests per second and p50/p99 latency.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "BackendServer.h"
#include "StorageFactory.h"
#include "core/Service.h"
#include "service/HttpTransport.h"

namespace {

using Clock = std::chrono::steady_clock;

// The size of a run. The time limit only keeps new requests from starting; one already sent is
// waited for.
struct LoadSettings {
  int clients = 100;
  int requestsPerClient = 200;
  std::chrono::seconds timeLimit{120};
  // The storage as glint-backend's --db names it; a fresh SQLite file unless given.
  std::string database;
};

constexpr int kKeys = 8;
constexpr const char* kCurrency = "GC";

// One client's blocking calls over the real transport, timed.
class LoadClient {
 public:
  explicit LoadClient(const std::string& url) : transport_({.baseUrl = url}) {}

  template <typename R>
  service::Outcome<typename R::Result> Call(const R& request) {
    // The callback writes to this local promise, which stays alive because get() blocks until the
    // answer is there. The transport must answer each request exactly once; without an answer
    // get() would wait for good.
    std::promise<service_client::Answer> answer;
    const auto start = Clock::now();
    transport_.Send(service::AnyRequest(request), ticket, [&answer](service_client::Answer reply) {
      answer.set_value(std::move(reply));
    });
    service_client::Answer outcome = answer.get_future().get();
    // Recorded before the error check, so failed calls count in the latencies too.
    latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (!outcome) return outcome.error();
    // The answer is read at R's index in AnyRequest, so both variants must list their alternatives
    // in the same order.
    return std::get<service::AlternativeIndex<R, service::AnyRequest>()>(
        std::move(outcome.value()));
  }

  // Empty for the sign-in; RunClient fills it from the result for the calls that follow.
  std::string ticket;
  std::vector<double> latencies;

 private:
  service_client::HttpTransport transport_;
};

// Differs for each client and request, so another client's value or an outdated one cannot pass
// for the expected one.
std::string Value(int client, int request) {
  return "client-" + std::to_string(client) + "-request-" + std::to_string(request);
}

// The client's run; the first fault it found, or empty.
std::string RunClient(int index, const std::string& url, const LoadSettings& settings,
                      Clock::time_point deadline, std::vector<double>& latencies) {
  LoadClient client(url);
  const auto signedIn = client.Call(
      service::LoginWithDeviceIdRequest{"LOAD", "device-" + std::to_string(index), true});
  if (!signedIn) return "client " + std::to_string(index) + ": " + signedIn.error().message;
  client.ticket = signedIn.value().ticket;

  // The expected data starts empty and the balance at 0, so the checks need accounts without
  // earlier data. Device ids repeat from run to run, which matters for a storage given with --db.
  std::map<std::string, std::string> written;
  std::int32_t added = 0;
  std::string fault;
  for (int r = 0; r < settings.requestsPerClient && fault.empty() && Clock::now() < deadline; ++r) {
    // Requests go round in fours, each write followed by its check: the read at r = 5 must show
    // what r = 4 wrote, and the inventory at r = 7 the addition of r = 6.
    switch (r % 4) {
      case 0: {
        // r / 4 numbers the updates: r = 0 to 28 fills k0 to k7, and r = 32 writes k0 again, so
        // later reads also check overwriting.
        const std::string key = "k" + std::to_string((r / 4) % kKeys);
        if (!client.Call(service::UpdateUserDataRequest{{{key, Value(index, r)}}, {}, {}})) {
          fault = "an update failed";
        }
        // Noted even when the update failed, which does no harm because the fault ends the loop
        // before another read.
        written[key] = Value(index, r);
        break;
      }
      case 1: {
        const auto read = client.Call(service::GetUserDataRequest{});
        if (!read) {
          fault = "a read failed";
          break;
        }
        std::map<std::string, std::string> seen;
        for (const auto& [key, entry] : read.value().data) seen[key] = entry.value;
        // Comparing the whole maps catches a lost or outdated value as well as a key this client
        // did not write.
        if (seen != written) fault = "a read showed other data than this client wrote";
        break;
      }
      case 2:
        if (!client.Call(service::AddUserVirtualCurrencyRequest{kCurrency, 1})) {
          fault = "an addition failed";
        }
        ++added;
        break;
      default: {
        // A currency absent from the answer counts as a balance of 0.
        const auto inventory = client.Call(service::GetUserInventoryRequest{});
        if (!inventory) {
          fault = "an inventory read failed";
        } else if (const auto& balances = inventory.value().virtualCurrency;
                   (balances.contains(kCurrency) ? balances.at(kCurrency) : 0) != added) {
          fault = "the balance lost an addition";
        }
      }
    }
  }
  latencies = std::move(client.latencies);
  return fault.empty() ? fault : "client " + std::to_string(index) + ": " + fault;
}

double Percentile(const std::vector<double>& sorted, double fraction) {
  if (sorted.empty()) return 0;
  // The position is cut down to a whole index: for 200 values, 0.99 * 199 = 197.01 picks index
  // 197. The values must be in ascending order.
  return sorted[static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1))];
}

std::optional<LoadSettings> ParseSettings(int argc, char** argv) {
  LoadSettings settings;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    // Taken before the number check, since its value is text.
    if (option == "--db") {
      settings.database = argv[i + 1];
      continue;
    }
    const int value = std::atoi(argv[i + 1]);
    // atoi gives 0 for text that does not start with a number, so such values are refused along
    // with zero and negative ones.
    if (value <= 0) return std::nullopt;
    if (option == "--clients") {
      settings.clients = value;
    } else if (option == "--requests") {
      settings.requestsPerClient = value;
    } else if (option == "--time-limit") {
      settings.timeLimit = std::chrono::seconds(value);
    } else {
      return std::nullopt;
    }
  }
  // The program name and whole pairs make argc odd; an even count means an option without its
  // value, which the loop did not look at.
  if (argc % 2 == 0) return std::nullopt;
  return settings;
}

}  // namespace

int main(int argc, char** argv) {
  const auto settings = ParseSettings(argc, argv);
  if (!settings) {
    std::cerr << "usage: backend_load_bench [--clients N] [--requests M] [--time-limit S] [--db "
                 "ADDRESS]\n";
    return 2;
  }
  const auto folder = std::filesystem::temp_directory_path() /
                      ("glint-load-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);

  // Stays 1 when the port cannot be bound. The inner block makes the server and the storage go
  // before the folder is removed.
  int exitCode = 1;
  {
    const service::ServiceLog quiet([](service::LogLevel level, std::string_view text) {
      if (level != service::LogLevel::Info) std::cerr << text << '\n';
    });
    const std::string database = settings->database.empty()
                                     ? "sqlite:" + (folder / "service.db").string()
                                     : settings->database;
    auto storage = server::OpenStorage(database, {}, quiet);
    if (!storage) return 1;
    const service::Service service(*storage, service::ServiceSettings{}, quiet);
    server::BackendServer http(service, *storage, quiet);
    // Port 0 lets the system pick a free one, and the clients' address is built from the port
    // returned.
    const auto port = http.Bind("127.0.0.1", 0);
    if (port) {
      // Serving gets its own thread, and the loop below holds the clients back until the server
      // runs.
      std::thread serving([&] { http.Serve(); });
      while (!http.running()) std::this_thread::yield();
      const std::string url = "http://127.0.0.1:" + std::to_string(*port);

      const auto start = Clock::now();
      // One deadline for all clients, so those started later get no extra time.
      const auto deadline = start + settings->timeLimit;
      // One slot per client, sized before the tasks start and not resized while they run, so each
      // task fills its own without a lock.
      std::vector<std::vector<double>> latencies(static_cast<std::size_t>(settings->clients));
      std::vector<std::future<std::string>> faults;
      for (int c = 0; c < settings->clients; ++c) {
        // The async policy gives each client its own thread; the default one could put the runs
        // off until get() and so do them one by one. std::ref is needed because std::async copies
        // its arguments.
        faults.push_back(std::async(std::launch::async, RunClient, c, url, *settings, deadline,
                                    std::ref(latencies[static_cast<std::size_t>(c)])));
      }
      std::vector<std::string> found;
      for (auto& fault : faults) {
        // get() waits for the client to finish, so after this loop the latencies are complete and
        // can be read.
        if (std::string text = fault.get(); !text.empty()) found.push_back(text);
      }
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      http.Stop();
      // The thread must be joined before it goes out of scope, or its destructor would end the
      // program.
      serving.join();

      std::vector<double> all;
      for (const auto& client : latencies) all.insert(all.end(), client.begin(), client.end());
      std::sort(all.begin(), all.end());
      // Each client's sign-in and its requests.
      const auto planned = static_cast<std::size_t>(settings->clients) *
                           static_cast<std::size_t>(settings->requestsPerClient + 1);
      std::cout << settings->clients << " clients x " << settings->requestsPerClient
                << " requests: " << all.size() << " in " << seconds << " s"
                << (all.size() < planned && found.empty() ? " (stopped at the time limit)" : "")
                << '\n'
                << "  " << static_cast<double>(all.size()) / seconds << " requests/s, p50 "
                << Percentile(all, 0.50) << " ms, p99 " << Percentile(all, 0.99) << " ms\n";
      for (const std::string& fault : found) std::cerr << "fault: " << fault << '\n';
      // Reaching the time limit alone is no failure; only a fault found by a client gives 1 here.
      exitCode = found.empty() ? 0 : 1;
    }
  }
  std::filesystem::remove_all(folder);
  return exitCode;
}
