/*
 * Plays an HTTP backend or proxy on plain sockets: the constructor binds and starts a thread, Run
 * accepts clients one after another, and Serve answers requests on a connection until it ends. The
 * test thread reads the connection count through an atomic and the request lines as a copy taken
 * under the mutex. A second client waits in the listen backlog until the first has gone.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace service_client::test {

// A loopback HTTP server that answers every request with the same status and body, and
// records each request line and how many connections it took. One connection at a time.
class ScriptedHttpServer {
 public:
  ScriptedHttpServer(int status, std::string body)
      : status_(status), body_(std::move(body)), fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    bind(fd_, reinterpret_cast<sockaddr*>(&address), size);
    listen(fd_, 8);
    // The port was left at zero for the kernel to choose, so the real one has to be read back.
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    // Started last, when the socket is listening and every member has been constructed.
    thread_ = std::thread([this] { Run(); });
  }
  ScriptedHttpServer(const ScriptedHttpServer&) = delete;
  ScriptedHttpServer& operator=(const ScriptedHttpServer&) = delete;
  ~ScriptedHttpServer() {
    stopping_ = true;
    // On Linux this wakes a thread blocked in accept, which closing the descriptor alone does not.
    // The join below also waits for Serve, which returns once its client hangs up, so a client
    // that keeps its connection alive must be destroyed before this server.
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
  }

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int connections() const { return connections_; }
  std::vector<std::string> requestLines() const {
    const std::lock_guard lock(mutex_);
    return requestLines_;
  }

 private:
  void Run() {
    while (!stopping_) {
      const int client = accept(fd_, nullptr, nullptr);
      if (client < 0) return;
      ++connections_;
      Serve(client);
      close(client);
    }
  }

  void Serve(int client) {
    // Holds bytes across requests, since one recv may bring part of a request or the start of the
    // next.
    std::string pending;
    char chunk[4096];
    for (;;) {
      std::size_t end;
      while ((end = pending.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t read = recv(client, chunk, sizeof chunk, 0);
        if (read <= 0) return;
        pending.append(chunk, static_cast<std::size_t>(read));
      }
      const std::string headers = pending.substr(0, end);
      {
        const std::lock_guard lock(mutex_);
        requestLines_.push_back(headers.substr(0, headers.find("\r\n")));
      }
      std::size_t length = 0;
      const std::size_t field = headers.find("Content-Length: ");
      // 16 is the length of "Content-Length: ", and stoul stops at the line end after the digits.
      // Without the field the request counts as having no body.
      if (field != std::string::npos) length = std::stoul(headers.substr(field + 16));
      // With 100 bytes of headers and a 20-byte body, the request is complete at 100 + 4 + 20 =
      // 124 bytes, the 4 being the blank line's \r\n\r\n.
      while (pending.size() < end + 4 + length) {
        const ssize_t read = recv(client, chunk, sizeof chunk, 0);
        if (read <= 0) return;
        pending.append(chunk, static_cast<std::size_t>(read));
      }
      pending.erase(0, end + 4 + length);
      // The stated length tells the client where the answer ends, so the connection can stay open
      // for another request.
      const std::string answer = "HTTP/1.1 " + std::to_string(status_) +
                                 " Answer\r\nContent-Type: application/json\r\nContent-Length: " +
                                 std::to_string(body_.size()) + "\r\n\r\n" + body_;
      if (send(client, answer.data(), answer.size(), MSG_NOSIGNAL) < 0) return;
    }
  }

  const int status_;
  const std::string body_;
  int fd_;
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  std::atomic<int> connections_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> requestLines_;
  std::thread thread_;
};

}  // namespace service_client::test
