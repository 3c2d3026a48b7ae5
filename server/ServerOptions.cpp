/*
 * Turns the command line, and a settings file it may name, into one set of options for serving,
 * loading content, help or version. Help and version are looked for first; then the file's
 * settings are placed ahead of the typed options, and one loop reads the joined list, later values
 * overwriting earlier ones. Checks that involve several options wait until the loop is done. Small
 * parsers turn each text into a number, size or duration, and a failure in one ends the whole
 * parse without options. The help and usage texts are kept here too.
 */
#include "ServerOptions.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <string_view>

#include "ConfigFile.h"

namespace server {
namespace {

// HOST:PORT, the port within 0..65535; 0 takes a free one, which the start-up line names.
bool ParseListen(const std::string& text, std::string& host, int& port) {
  // The last colon splits, so a host may hold colons itself: "[::1]:8080" gives host "[::1]",
  // brackets kept, and port 8080.
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [rest, failure] = std::from_chars(text.data() + colon + 1, end, number);
  // The whole rest must be a number: "80x" stops short of the end, and an empty port is a parse
  // failure. Host and port are written only after this, so a refused text leaves both as they
  // were.
  if (failure != std::errc() || rest != end || number < 0 || number > 65535) return false;
  host = text.substr(0, colon);
  port = number;
  return true;
}

// The words "on" and "off" are tried first; anything else must be a HOST:PORT for a separate
// listener. The place is set before the address is checked, but a refusal makes the parse drop the
// options as a whole.
bool ParseMetrics(const std::string& text, ServerOptions& options) {
  if (text == "on" || text == "off") {
    options.metrics = text == "on" ? MetricsPlace::ServiceListener : MetricsPlace::Off;
    return true;
  }
  options.metrics = MetricsPlace::OwnListener;
  return ParseListen(text, options.metricsHost, options.metricsPort);
}

// Reads the whole text as a number of at least 1 in the target's own type. Zero, trailing
// characters and a number too large for T are refused, and `count` then keeps its former value.
template <typename T>
bool ParseCount(const std::string& text, T& count) {
  const char* end = text.data() + text.size();
  T value{};
  const auto [rest, failure] = std::from_chars(text.data(), end, value);
  if (failure != std::errc() || rest != end || value <= 0) return false;
  count = value;
  return true;
}

// Zero passes here, and a caller that cannot use it checks for itself. The limit of 1 << 20
// megabytes is 1 TiB, so the shift to bytes cannot overflow 64 bits; 16 becomes 16777216.
bool ParseMegabytes(const std::string& text, std::int64_t& bytes) {
  std::int64_t megabytes = 0;
  const char* end = text.data() + text.size();
  const auto [rest, failure] = std::from_chars(text.data(), end, megabytes);
  if (failure != std::errc() || rest != end || megabytes < 0 || megabytes > (1 << 20)) {
    return false;
  }
  bytes = megabytes << 20;
  return true;
}

bool ParseSeconds(const std::string& text, std::chrono::milliseconds& duration) {
  const char* end = text.data() + text.size();
  double seconds = 0;
  const auto [rest, failure] = std::from_chars(text.data(), end, seconds);
  // Written as !(seconds > 0) because from_chars also reads "nan", which would slip past a test
  // for seconds <= 0. The upper bound of one day also stops "inf" before the cast to an integer.
  if (failure != std::errc() || rest != end || !(seconds > 0) || seconds > 86400) return false;
  // The cast cuts to whole milliseconds, so "1.5" gives 1500 while "0.0004" gives 0, which the
  // next line refuses.
  duration = std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000));
  return duration.count() > 0;
}

// The settings of a serving server (its limits, storage and access rules); false with the
// reason in `error` for a malformed value, and `known` false for an option that is none of
// them.
bool ParseSetting(const std::string& option, const std::string& value, ServerOptions& options,
                  bool& known, std::string& error) {
  ServerSettings& settings = options.settings;
  StorageSettings& storage = options.storage;
  // Stays true unless the chain below runs to its end. An unknown option returns true with `known`
  // false, so the caller must look at both.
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
  } else if (option == "--log-format") {
    fit = value == "plain" || value == "json";
    settings.logFormat = value == "json" ? LogFormat::Json : LogFormat::Plain;
  } else if (option == "--metrics") {
    fit = ParseMetrics(value, options);
  } else if (option == "--content-dir") {
    options.contentDir = value;
  } else if (option == "--content-url") {
    options.contentUrl = value.ends_with('/') ? value : value + "/";
    fit = value.starts_with("http://") || value.starts_with("https://");
  } else if (option == "--db-connections") {
    fit = ParseCount(value, storage.postgresConnections);
  } else if (option == "--sqlite-readers") {
    fit = ParseCount(value, storage.sqlite.readers);
  } else if (option == "--sqlite-cache-mb") {
    // A cache of 0 is refused, while the memory map below accepts 0.
    fit = ParseMegabytes(value, storage.sqlite.cacheBytes) && storage.sqlite.cacheBytes > 0;
  } else if (option == "--sqlite-map-mb") {
    fit = ParseMegabytes(value, storage.sqlite.mapBytes);
  } else if (option == "--sqlite-sync") {
    fit = value == "full" || value == "normal";
    storage.sqlite.sync =
        value == "normal" ? service::SqliteSync::Normal : service::SqliteSync::Full;
  } else if (option == "--password-hashers") {
    fit = ParseCount(value, options.passwordHashers);
  } else if (option == "--accounts-per-address") {
    fit = ParseCount(value, options.accountsPerAddress);
  } else {
    known = false;
  }
  if (!fit) error = option + " does not take " + value;
  return fit;
}

// The command line with a settings file's lines put before its own options, so that each
// option given on the command line wins. `load` takes only the file's database.
std::optional<std::vector<std::string>> WithConfigFile(const std::vector<std::string>& arguments,
                                                       std::string& error) {
  std::vector<std::string> expanded;
  std::vector<std::string> own;
  std::optional<std::string> file;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // The option and its value are taken out wherever they stand; when it is given twice, only the
    // last file is read.
    if (arguments[i] != "--config") {
      own.push_back(arguments[i]);
      continue;
    }
    if (i + 1 >= arguments.size()) {
      error = "--config needs a value";
      return std::nullopt;
    }
    file = arguments[++i];
  }
  // Judged after `--config` is removed, so `--config FILE load` is a load too. The word must go
  // first in the new list, since the parser looks for it only at the front.
  const bool load = !own.empty() && own.front() == "load";
  if (load) expanded.push_back(own.front());
  if (file) {
    const auto settings = ReadConfigFile(*file, error);
    if (!settings) return std::nullopt;
    for (const auto& [name, value] : *settings) {
      // A load accepts no option but `--db`, so the file's other settings would be refused as
      // unknown; skipping them lets one file serve both commands.
      if (load && name != "db") continue;
      // A setting becomes two arguments: the name "workers" with the value "4" turns into
      // "--workers" and "4", and goes through the same checks as typed ones.
      expanded.push_back("--" + name);
      expanded.push_back(value);
    }
  }
  // Later values overwrite earlier ones, so a typed `--workers 8` beats a 4 from the file. The
  // file's value is still parsed, and a malformed one fails even when overridden. A leading `load`
  // is skipped, being in the list already.
  expanded.insert(expanded.end(), own.begin() + (load ? 1 : 0), own.end());
  return expanded;
}

}  // namespace

std::string ServerVersion() { return std::string("glint-backend ") + GLINT_VERSION; }

// The defaults named here are only text, so a changed default must be changed here as well.
std::string ServerHelp() {
  return std::string(ServerUsage()) +
         "\n"
         "The Glint backend service over HTTP and JSON: accounts, player data, statistics,\n"
         "leaderboards, friends and economy, on SQLite or PostgreSQL.\n"
         "\n"
         "Options:\n"
         "  --db ADDRESS            sqlite:FILE, or a postgresql:// URL (libpq's form)\n"
         "  --listen HOST:PORT      the address to serve (default 127.0.0.1:8080; port 0 takes\n"
         "                          a free one)\n"
         "  --cert FILE --key FILE  serve HTTPS only, with this PEM certificate chain and key\n"
         "  --content-dir DIR       the files GetContentDownloadUrl points at, as TITLE/KEY\n"
         "  --content-url URL       the address DIR is served at (default: this server's\n"
         "                          /content/)\n"
         "  --max-connections N     connections past N are closed at once (default 10000)\n"
         "  --max-body-bytes N      larger request bodies get 413 unread (default 16 MiB)\n"
         "  --header-timeout S      seconds for a request's headers (default 5)\n"
         "  --body-timeout S        seconds for its body and its answer (default 15)\n"
         "  --idle-timeout S        seconds a kept-alive connection may wait (default 30)\n"
         "  --workers N             threads running the service (default: the machine's cores)\n"
         "  --io-threads N          threads moving the bytes (default 2)\n"
         "  --db-connections N      PostgreSQL connections kept open (default 8)\n"
         "  --sqlite-readers N      SQLite connections reading beside the writer (default 4)\n"
         "  --sqlite-cache-mb N     each SQLite connection's page cache (default 16)\n"
         "  --sqlite-map-mb N       how much of the SQLite file is read through a memory map\n"
         "                          (default 256)\n"
         "  --sqlite-sync MODE      full (the default) waits for the disk at each commit;\n"
         "                          normal only for the operating system\n"
         "  --password-hashers N    password hashes at once (default: one per core)\n"
         "  --accounts-per-address N\n"
         "                          new accounts a client address may make an hour (100)\n"
         "  --metrics WHERE         GET /metrics in the Prometheus text format: on (the\n"
         "                          service's own address, the default), off, or HOST:PORT,\n"
         "                          a listener of its own that need not face the internet\n"
         "  --log-format FORMAT     plain (the default) or json, one object a line with time,\n"
         "                          level, operation, status, duration_ms and request_id\n"
         "  --config FILE           read NAME = VALUE settings, each a long option without its\n"
         "                          dashes; an option on the command line wins\n"
         "  --help                  show this and exit\n"
         "  --version               show the version and exit\n"
         "\n"
         "GET /health answers 200 while the process serves; GET /ready answers 200 only while\n"
         "the storage takes a write, and is the one a load balancer should probe.\n";
}

const char* ServerUsage() {
  return "usage: glint-backend [--listen HOST:PORT] --db sqlite:FILE|postgresql://...\n"
         "         [--cert FILE --key FILE] [--content-dir DIR [--content-url URL]]\n"
         "         [--max-connections N] [--max-body-bytes N] [--header-timeout SECONDS]\n"
         "         [--body-timeout SECONDS] [--idle-timeout SECONDS] [--workers N]\n"
         "         [--io-threads N] [--db-connections N] [--sqlite-readers N]\n"
         "         [--sqlite-cache-mb N] [--sqlite-map-mb N] [--sqlite-sync full|normal]\n"
         "         [--password-hashers N] [--accounts-per-address N]\n"
         "         [--metrics on|off|HOST:PORT] [--log-format plain|json] [--config FILE]\n"
         "       glint-backend load --db sqlite:FILE|postgresql://... CONTENT.json\n"
         "       glint-backend --help | --version\n";
}

std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& commandLine,
                                                std::string& error) {
  ServerOptions options;
  // Looked for before all else, so both work without `--db`, beside malformed options and without
  // reading the settings file. The first of the two found wins.
  for (const std::string& argument : commandLine) {
    if (argument == "--help" || argument == "--version") {
      options.command = argument == "--help" ? ServerCommand::Help : ServerCommand::Version;
      return options;
    }
  }
  const auto expanded = WithConfigFile(commandLine, error);
  if (!expanded) return std::nullopt;
  const std::vector<std::string>& arguments = *expanded;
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
      // A bare word is accepted once, as the content file of `load`; a second one, or one given
      // when serving, is refused.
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
      // The one option both commands take. The branches below ask for Serve, so during a load
      // their options fall through to the end, where `known` is still false, and are refused as
      // unknown.
      options.database = value;
    } else if (option == "--listen" && options.command == ServerCommand::Serve) {
      if (!ParseListen(value, options.host, options.port)) {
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
  // Checks across options wait for the end of the loop, since options come in any order and a pair
  // may be split between the file and the command line.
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
  // By now both paths are set or both are empty, so testing one is enough.
  if (!certificate.empty()) options.tls = TlsFiles{certificate, privateKey};
  if (options.command == ServerCommand::LoadContent && options.contentFile.empty()) {
    error = "load needs a content file";
    return std::nullopt;
  }
  return options;
}

}  // namespace server
