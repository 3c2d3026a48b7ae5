#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "FacadeFixture.h"

namespace glint::test {

// Counts the calls of the callbacks handed to one operation, whatever they are given.
struct Calls {
  int results = 0;
  int errors = 0;
  auto result() {
    return [this](const auto&...) { ++results; };
  }
  std::function<void()> error() {
    return [this] { ++errors; };
  }
};

// One operation of the facade with what it must send, log and call back.
struct OperationCase {
  std::string name;
  std::function<void(Calls&)> call;
  // The request in wire form, after its operation's name.
  std::string request;
  // The success line, if any, for an answer with an empty result.
  std::vector<LogLine> successLines;
  bool callsBackOnSuccess;
  // The failure line for a refusal "No session" (NotSignedIn).
  LogLine failureLine;
  bool callsBackOnFailure;
};

inline void PrintTo(const OperationCase& c, std::ostream* out) { *out << c.name; }

class OperationCaseTest : public FacadeFixture,
                          public ::testing::WithParamInterface<OperationCase> {};

inline LogLine Refusal(std::string prefix) {
  return Error(std::move(prefix) + "No session (NotSignedIn)");
}

}  // namespace glint::test
