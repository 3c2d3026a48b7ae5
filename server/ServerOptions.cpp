#include "ServerOptions.h"

#include <charconv>
#include <chrono>
#include <cstdint>

namespace server {
namespace {

// HOST:PORT, the port within 0..65535; 0 takes a free one, which the start-up line names.
bool ParseListen(const std::string& text, ServerOptions& options) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  int port = 0;
  const char* end = text.data() + text.size();
  const auto [rest, failure] = std::from_chars(text.data() + colon + 1, end, port);
  if (failure != std::errc() || rest != end || port < 0 || port > 65535) return false;
  options.host = text.substr(0, colon);
  options.port = port;
  return true;
}

template <typename T>
bool ParseCount(const std::string& text, T& count) {
  const char* end = text.data() + text.size();
  T value{};
  const auto [rest, failure] = std::from_chars(text.data(), end, value);
  if (failure != std::errc() || rest != end || value <= 0) return false;
  count = value;
  return true;
}

bool ParseSeconds(const std::string& text, std::chrono::milliseconds& duration) {
  const char* end = text.data() + text.size();
  double seconds = 0;
  const auto [rest, failure] = std::from_chars(text.data(), end, seconds);
  if (failure != std::errc() || rest != end || !(seconds > 0) || seconds > 86400) return false;
  duration = std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000));
  return duration.count() > 0;
}

// The settings of a serving server; false with the reason in `error` for a malformed value,
// and `known` false for an option that is none of them.
bool ParseSetting(const std::string& option, const std::string& value, ServerOptions& options,
                  bool& known, std::string& error) {
  ServerSettings& settings = options.settings;
  known = true;
  bool fit = true;
  if (option == "--max-connections") {
    fit = ParseCount(value, settings.maxConnections);
  } else if (option == "--max-body-bytes") {
    fit = ParseCount(value, settings.maxBodyBytes);
  } else if (option == "--header-timeout") {
    fit = ParseSeconds(value, settings.headerTimeout);
  } else if (option == "--body-timeout") {
    fit = ParseSeconds(value, settings.bodyTimeout);
  } else if (option == "--idle-timeout") {
    fit = ParseSeconds(value, settings.idleTimeout);
  } else if (option == "--workers") {
    fit = ParseCount(value, settings.workerThreads);
  } else if (option == "--io-threads") {
    fit = ParseCount(value, settings.ioThreads);
  } else if (option == "--content-dir") {
    options.contentDir = value;
  } else if (option == "--content-url") {
    options.contentUrl = value.ends_with('/') ? value : value + "/";
    fit = value.starts_with("http://") || value.starts_with("https://");
  } else {
    known = false;
  }
  if (!fit) error = option + " does not take " + value;
  return fit;
}

}  // namespace

const char* ServerUsage() {
  return "usage: glint-backend [--listen HOST:PORT] --db sqlite:FILE|postgresql://...\n"
         "         [--cert FILE --key FILE] [--content-dir DIR [--content-url URL]]\n"
         "         [--max-connections N] [--max-body-bytes N] [--header-timeout SECONDS]\n"
         "         [--body-timeout SECONDS] [--idle-timeout SECONDS] [--workers N]\n"
         "         [--io-threads N]\n"
         "       glint-backend load --db sqlite:FILE CONTENT.json\n";
}

std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& arguments,
                                                std::string& error) {
  ServerOptions options;
  std::size_t i = 0;
  if (!arguments.empty() && arguments[0] == "load") {
    options.command = ServerCommand::LoadContent;
    ++i;
  }
  std::filesystem::path certificate;
  std::filesystem::path privateKey;
  for (; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (!option.starts_with("--")) {
      if (options.command != ServerCommand::LoadContent || !options.contentFile.empty()) {
        error = "unknown argument " + option;
        return std::nullopt;
      }
      options.contentFile = option;
      continue;
    }
    if (i + 1 >= arguments.size()) {
      error = option + " needs a value";
      return std::nullopt;
    }
    const std::string& value = arguments[++i];
    if (option == "--db") {
      options.database = value;
    } else if (option == "--listen" && options.command == ServerCommand::Serve) {
      if (!ParseListen(value, options)) {
        error = "--listen takes HOST:PORT, not " + value;
        return std::nullopt;
      }
    } else if (option == "--cert" && options.command == ServerCommand::Serve) {
      certificate = value;
    } else if (option == "--key" && options.command == ServerCommand::Serve) {
      privateKey = value;
    } else {
      bool known = false;
      if (options.command == ServerCommand::Serve &&
          !ParseSetting(option, value, options, known, error)) {
        return std::nullopt;
      }
      if (!known) {
        error = "unknown option " + option;
        return std::nullopt;
      }
    }
  }
  if (options.database.empty()) {
    error = "--db is needed";
    return std::nullopt;
  }
  if (certificate.empty() != privateKey.empty()) {
    error = "--cert and --key go together";
    return std::nullopt;
  }
  if (!options.contentUrl.empty() && options.contentDir.empty()) {
    error = "--content-url needs --content-dir";
    return std::nullopt;
  }
  // The folder's own address names the port, so it cannot be a free one chosen at start.
  if (!options.contentDir.empty() && options.contentUrl.empty() && options.port == 0) {
    error = "--content-dir without --content-url needs a fixed --listen port";
    return std::nullopt;
  }
  if (!certificate.empty()) options.tls = TlsFiles{certificate, privateKey};
  if (options.command == ServerCommand::LoadContent && options.contentFile.empty()) {
    error = "load needs a content file";
    return std::nullopt;
  }
  return options;
}

}  // namespace server
