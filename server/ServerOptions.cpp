/*
 * Turns the command line into a ServerOptions, or into a message that says what is wrong with it.
 * A leading "load" is handled first, because the command decides which options the loop accepts.
 * Checks that need the whole line, such as a missing database or half of a TLS pair, wait until
 * the loop is done, so the options may come in any order.
 */
#include "ServerOptions.h"

#include <charconv>

namespace server {
namespace {

// HOST:PORT, the port within 0..65535; 0 takes a free one, which the start-up line names.
bool ParseListen(const std::string& text, ServerOptions& options) {
  // The last colon divides host from port, so earlier ones stay with the host: "::1:8080" gives
  // "::1" and 8080.
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  int port = 0;
  const char* end = text.data() + text.size();
  const auto [rest, failure] = std::from_chars(text.data() + colon + 1, end, port);
  // from_chars stops at the first character that is not a digit, so "80x" leaves rest short of the
  // end and is refused; an empty port fails as well. The options are written only after these
  // checks.
  if (failure != std::errc() || rest != end || port < 0 || port > 65535) return false;
  options.host = text.substr(0, colon);
  options.port = port;
  return true;
}

}  // namespace

const char* ServerUsage() {
  return "usage: glint-backend [--listen HOST:PORT] --db sqlite:FILE [--cert FILE --key FILE]\n"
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
      // A bare argument is accepted only for load, and only once.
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
    // The index moves past the value here, so the loop does not take it for the next option.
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
      error = "unknown option " + option;
      return std::nullopt;
    }
  }
  if (options.database.empty()) {
    error = "--db is needed";
    return std::nullopt;
  }
  // The two differ only when exactly one of the paths was given.
  if (certificate.empty() != privateKey.empty()) {
    error = "--cert and --key go together";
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
