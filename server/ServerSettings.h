#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <thread>

#include "LogFormat.h"

namespace server {

// How much one server takes on, and how long it waits for a client; the defaults sit far above
// normal use and cut a slow sender within seconds.
struct ServerSettings {
  // Past this many open connections a new one is closed at once rather than queued.
  std::size_t maxConnections = 10000;
  std::size_t maxHeaderBytes = 16 * 1024;
  // A larger body is refused with 413 before any of it is read.
  std::size_t maxBodyBytes = 16 * 1024 * 1024;
  // From a request's first byte to the end of its headers (and the TLS handshake).
  std::chrono::milliseconds headerTimeout = std::chrono::seconds(5);
  // For the body once the headers are in, and for writing the answer.
  std::chrono::milliseconds bodyTimeout = std::chrono::seconds(15);
  // A kept-alive connection with no request under way.
  std::chrono::milliseconds idleTimeout = std::chrono::seconds(30);
  // After a stop, the requests in flight get this long before every connection is cut.
  std::chrono::milliseconds stopTimeout = std::chrono::seconds(3);
  // Threads for sockets, and apart from them the threads that run the service's work.
  unsigned ioThreads = 2;
  unsigned workerThreads = std::max(2u, std::thread::hardware_concurrency());
  LogFormat logFormat = LogFormat::Plain;
};

}  // namespace server
