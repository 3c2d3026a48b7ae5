#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BackendServer.h"
#include "ServerSettings.h"
#include "StorageFactory.h"

namespace server {

enum class ServerCommand { Serve, LoadContent };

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
  // The content file of `load`.
  std::filesystem::path contentFile;
};

// Reads the arguments after the program name. Empty, with the reason in `error`, when an
// option is unknown, lacks its value or has a malformed one, or a needed one is missing.
std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& arguments,
                                                std::string& error);

const char* ServerUsage();

}  // namespace server
