#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace service::test {

// glint-backend run as its own process with the given arguments after --db; its log goes to
// a file. The process is killed at destruction if it still runs.
class BackendProcess {
 public:
  BackendProcess(const std::string& database, const std::vector<std::string>& arguments,
                 const std::string& logFile);
  ~BackendProcess();
  BackendProcess(const BackendProcess&) = delete;
  BackendProcess& operator=(const BackendProcess&) = delete;

  // The port from the "Listening on" line, or empty when the server did not get that far
  // within a few seconds.
  std::optional<int> WaitUntilListening();
  void Signal(int signal) const;
  // The exit status once the process ended within `within`; empty while it still runs.
  std::optional<int> WaitForExit(std::chrono::milliseconds within);
  std::string Log() const;

 private:
  pid_t pid_ = -1;
  std::string logFile_;
  bool ended_ = false;
};

// The path of the glint-backend binary this build made.
std::string BackendBinary();

}  // namespace service::test
