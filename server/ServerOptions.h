#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BackendServer.h"
#include "ServerSettings.h"
#include "StorageFactory.h"

namespace server {

enum class ServerCommand { Serve, LoadContent, Help, Version };
enum class MetricsPlace { ServiceListener, Off, OwnListener };

// What glint-backend's command line asks for.
struct ServerOptions {
  ServerCommand command = ServerCommand::Serve;
  std::string host = "127.0.0.1";
  int port = 8080;
  std::string database;
  std::optional<TlsFiles> tls;
  ServerSettings settings;
  StorageSettings storage;
  // Password hashes at once (0: one per core) and new accounts per client address an hour.
  std::size_t passwordHashers = 0;
  std::int64_t accountsPerAddress = 100;
  // Content downloads: the folder, and the address it is served at (ending in '/'); with a
  // folder and no address the server serves the folder itself under /content/.
  std::filesystem::path contentDir;
  std::string contentUrl;
  // `GET /metrics`: on the service's own listener, off, or on a listener of its own.
  MetricsPlace metrics = MetricsPlace::ServiceListener;
  std::string metricsHost;
  int metricsPort = 0;
  // The content file of `load`.
  std::filesystem::path contentFile;
};

// Reads the arguments after the program name, with the settings of a `--config FILE` before
// them (the command line wins). Empty, with the reason in `error`, when an option is unknown,
// lacks its value or has a malformed one, or a needed one is missing. `--help` or `--version`
// anywhere asks for that and nothing else.
std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& arguments,
                                                std::string& error);

const char* ServerUsage();
// The usage with what each option does, for --help.
std::string ServerHelp();
std::string ServerVersion();

}  // namespace server
