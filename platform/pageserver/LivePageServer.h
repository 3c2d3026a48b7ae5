#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace pageserver {

// One page on http://127.0.0.1:PORT/ and its event stream on /events (Server-Sent Events):
// every Publish goes to each open stream, and a stream that opens first gets the newest one,
// so the page never reloads. Only loopback connections are taken, and only requests that name
// the loopback address as their host, so no other machine and no other web site reads it.
// Runs its own I/O thread; every member may be called from any thread.
class LivePageServer {
 public:
  // At most this many streams and page requests at a time; more are closed at once.
  static constexpr int kMaxConnections = 32;

  // Listens on 127.0.0.1:port (0 picks a free port). Empty, with the reason in `error`, when
  // the port cannot be taken.
  static std::unique_ptr<LivePageServer> Start(std::uint16_t port, std::string page,
                                               std::string& error);
  ~LivePageServer();
  LivePageServer(const LivePageServer&) = delete;
  LivePageServer& operator=(const LivePageServer&) = delete;

  std::uint16_t port() const;
  // The event streams open now: how many pages show it.
  int openStreams() const;
  // One event's data; a line break in it starts another data line of the same event.
  void Publish(std::string data);

 private:
  struct State;
  explicit LivePageServer(std::shared_ptr<State> state);

  std::shared_ptr<State> state_;
};

}  // namespace pageserver
