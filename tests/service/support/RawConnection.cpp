/*
 * Drives one blocking IPv4 loopback socket with no knowledge of HTTP. Both readers wait in poll
 * before each recv, so a silent peer cannot hang the caller. They take bytes off the same stream,
 * so what ClosedByPeer reads is gone for a later ReceiveUntilQuiet.
 */
#include "RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace service::test {

RawConnection::RawConnection(int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  // A failed connect leaves fd_ at -1, which connected() reports and the destructor takes as
  // nothing to close.
  if (connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    close(fd_);
    fd_ = -1;
  }
}

RawConnection::~RawConnection() {
  if (fd_ >= 0) close(fd_);
}

bool RawConnection::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a SIGPIPE that
    // would end the test process.
    const ssize_t sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

std::string RawConnection::ReceiveUntilQuiet(std::chrono::milliseconds quiet) {
  std::string received;
  char chunk[64 * 1024];
  for (;;) {
    pollfd ready{fd_, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(quiet.count())) <= 0) return received;
    const ssize_t read = recv(fd_, chunk, sizeof chunk, 0);
    if (read <= 0) return received;
    received.append(chunk, static_cast<std::size_t>(read));
  }
}

bool RawConnection::ClosedByPeer(std::chrono::milliseconds within) {
  const auto deadline = std::chrono::steady_clock::now() + within;
  char chunk[4096];
  while (std::chrono::steady_clock::now() < deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready{fd_, POLLIN, 0};
    // The cast drops fractions, so 0.4 ms left would poll for 0 ms and spin; adding 1 makes it
    // wait.
    if (poll(&ready, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
    const ssize_t read = recv(fd_, chunk, sizeof chunk, 0);
    if (read == 0 || (read < 0 && errno == ECONNRESET)) return true;
  }
  return false;
}

}  // namespace service::test
