#include <pthread.h>
#include <sys/resource.h>

#include <csignal>
#include <iostream>
#include <thread>

#include "BackendServer.h"
#include "ContentFile.h"
#include "ContentFolder.h"
#include "RequestLog.h"
#include "ServerMetrics.h"
#include "ServerOptions.h"
#include "StorageFactory.h"
#include "content/TitleContentLoader.h"

namespace {

service::Timestamp Now() {
  return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

int LoadContent(const server::ServerOptions& options, service::Storage& storage,
                const service::ServiceLog& log) {
  const auto content = server::ReadContentFile(options.contentFile, log);
  return content && service::LoadTitleContent(storage, *content, log) ? 0 : 1;
}

// Each connection holds a descriptor, and the default soft limit (1024) sits far below the
// connection cap.
void RaiseDescriptorLimit(std::size_t connections, const service::ServiceLog& log) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
  getrlimit(RLIMIT_NOFILE, &limit);
  if (limit.rlim_cur < connections + 64) {
    log.Warning("Only " + std::to_string(limit.rlim_cur) + " file descriptors for a cap of " +
                std::to_string(connections) + " connections");
  }
}

std::string ContentAddress(const server::ServerOptions& options) {
  if (!options.contentUrl.empty()) return options.contentUrl;
  return std::string(options.tls ? "https://" : "http://") + options.host + ":" +
         std::to_string(options.port) + "/content/";
}

// A listener of its own for the metrics: one thread and few connections are plenty.
server::ServerSettings MetricsListenerSettings(server::ServerSettings settings) {
  settings.maxConnections = 64;
  settings.ioThreads = 1;
  settings.workerThreads = 1;
  return settings;
}

// SIGTERM and SIGINT stop the server from a thread of their own, so the requests in flight
// finish and the storage closes cleanly; SIGHUP reads the TLS files again.
int Serve(const server::ServerOptions& options, service::Storage& storage,
          const service::ServiceLog& log) {
  // Blocked before the server starts its threads, which inherit the mask, so only the
  // signal thread ever takes these signals.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  RaiseDescriptorLimit(options.settings.maxConnections, log);
  std::optional<server::ContentFolder> content;
  service::ServiceSettings settings;
  settings.passwordHashers = options.passwordHashers;
  settings.newAccountsPerAddress = options.accountsPerAddress;
  if (!options.contentDir.empty()) {
    content.emplace(options.contentDir);
    settings.contentBaseUrl = ContentAddress(options);
    settings.contentExists = [&content](std::string_view titleId, std::string_view key) {
      return content->Holds(titleId, key);
    };
  }
  const service::Service service(storage, settings, log);
  // With a content address of its own the folder is served elsewhere.
  const server::ContentFolder* folderServed =
      content && options.contentUrl.empty() ? &*content : nullptr;
  std::optional<server::ServerMetrics> metrics;
  if (options.metrics != server::MetricsPlace::Off) metrics.emplace();
  const server::Routes routes = options.metrics == server::MetricsPlace::ServiceListener
                                    ? server::Routes::ServiceAndMetrics
                                    : server::Routes::Service;
  server::BackendServer http(service, storage, log, options.tls, options.settings, folderServed,
                             metrics ? &*metrics : nullptr, routes);
  const auto port = http.Bind(options.host, options.port);
  if (!port) return 1;
  std::optional<server::BackendServer> metricsHttp;
  if (options.metrics == server::MetricsPlace::OwnListener) {
    metricsHttp.emplace(service, storage, log, std::nullopt,
                        MetricsListenerSettings(options.settings), nullptr, &*metrics,
                        server::Routes::MetricsOnly);
    const auto metricsPort = metricsHttp->Bind(options.metricsHost, options.metricsPort);
    if (!metricsPort) return 1;
    log.Info("Metrics on " + options.metricsHost + ":" + std::to_string(*metricsPort));
  }

  std::thread signalThread([&] {
    for (;;) {
      int signal = 0;
      sigwait(&signals, &signal);
      if (signal != SIGHUP) break;
      http.ReloadTls();
    }
    http.Stop();
    if (metricsHttp) metricsHttp->Stop();
  });
  std::thread metricsThread;
  if (metricsHttp) metricsThread = std::thread([&] { metricsHttp->Serve(); });

  log.Info("Listening on " + options.host + ":" + std::to_string(*port) +
           (options.tls ? " (HTTPS)" : " (HTTP)"));
  const bool served = http.Serve();
  // A server that failed on its own still has the signal thread waiting.
  if (!served) pthread_kill(signalThread.native_handle(), SIGTERM);
  signalThread.join();
  if (metricsThread.joinable()) metricsThread.join();
  log.Info("Stopped");
  return served ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options =
      server::ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "glint-backend: " << error << '\n' << server::ServerUsage();
    return 2;
  }
  if (options->command == server::ServerCommand::Help) {
    std::cout << server::ServerHelp();
    return 0;
  }
  if (options->command == server::ServerCommand::Version) {
    std::cout << server::ServerVersion() << '\n';
    return 0;
  }
  const service::ServiceLog log = server::MakeServiceLog(options->settings.logFormat);
  const auto storage = server::OpenStorage(options->database, Now(), log, options->storage);
  if (!storage) return 1;
  return options->command == server::ServerCommand::LoadContent
             ? LoadContent(*options, *storage, log)
             : Serve(*options, *storage, log);
}
