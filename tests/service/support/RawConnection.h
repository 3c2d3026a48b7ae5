#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace service::test {

// A loopback TCP connection driven byte by byte, for what no HTTP client sends: pipelined
// requests, conflicting headers, a sender that stalls.
class RawConnection {
 public:
  explicit RawConnection(int port);
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool connected() const { return fd_ >= 0; }
  // False when the peer no longer takes bytes.
  bool Send(std::string_view bytes);
  // Everything received until the peer closes or `quiet` passes with nothing new.
  std::string ReceiveUntilQuiet(std::chrono::milliseconds quiet);
  // True when the peer closed the connection (or reset it) within `within`.
  bool ClosedByPeer(std::chrono::milliseconds within);

 private:
  int fd_ = -1;
};

}  // namespace service::test
