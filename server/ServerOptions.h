#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BackendServer.h"
#include "ServerSettings.h"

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
