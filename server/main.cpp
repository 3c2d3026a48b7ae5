#include <pthread.h>

#include <csignal>
#include <iostream>
#include <thread>

#include "BackendServer.h"
#include "ContentFile.h"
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

// SIGTERM and SIGINT stop the server from a thread of their own, so the requests in flight
// finish and the storage closes cleanly.
int Serve(const server::ServerOptions& options, service::Storage& storage,
          const service::ServiceLog& log) {
  service::ServiceSettings settings;
  settings.passwordHashers = options.passwordHashers;
  settings.newAccountsPerAddress = options.accountsPerAddress;
  const service::Service service(storage, settings, log);
  server::BackendServer http(service, storage, log, options.tls);
  const auto port = http.Bind(options.host, options.port);
  if (!port) return 1;

  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    http.Stop();
  });

  log.Info("Listening on " + options.host + ":" + std::to_string(*port) +
           (options.tls ? " (HTTPS)" : " (HTTP)"));
  const bool served = http.Serve();
  // A server that failed on its own still has the stopper waiting.
  if (!served) pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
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
  const service::ServiceLog log;
  const auto storage = server::OpenStorage(options->database, Now(), log, options->storage);
  if (!storage) return 1;
  return options->command == server::ServerCommand::LoadContent
             ? LoadContent(*options, *storage, log)
             : Serve(*options, *storage, log);
}
