#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Completions.h"
#include "RecordingTransport.h"
#include "backend/facade/FacadeBinding.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "headless/HeadlessPlatform.h"
#include "service/ServiceClient.h"

namespace glint::test {

struct LogLine {
  engine::LogLevel level;
  std::string text;
  friend bool operator==(const LogLine&, const LogLine&) = default;
  friend std::ostream& operator<<(std::ostream& out, const LogLine& line) {
    return out << engine::LogLevelName(line.level) << " \"" << line.text << '"';
  }
};

inline LogLine Info(std::string text) { return {engine::LogLevel::Info, std::move(text)}; }
inline LogLine Error(std::string text) { return {engine::LogLevel::Error, std::move(text)}; }

// The device the facade runs on: an engine whose log is kept, and a client over the transport
// that the test chooses, bound to the facade.
class FacadeFixture : public ::testing::Test {
 protected:
  static constexpr const char* kDeviceId = "phone-1";

  FacadeFixture() {
    platform_.deviceFacts().uniqueIdentifier = kDeviceId;
    logToken_ =
        engine_.log().onMessage.Subscribe([this](engine::LogLevel level, const std::string& text) {
          log_.push_back({level, text});
        });
    BindTo(recorder_);
  }

  // Binds the facade to a client over the transport for the rest of the test.
  void BindTo(service_client::Transport& transport) {
    binding_.reset();
    client_ = std::make_unique<service_client::ServiceClient>(transport, engine_.completions());
    binding_ = std::make_unique<FacadeBinding>(*client_);
  }

  // Runs completions as frames would, until `done` holds.
  void DrainUntil(const std::function<bool()>& done) {
    service_client::test::DrainUntil(engine_.completions(), done);
  }
  // Runs the completions that are due, for a transport that answers at once.
  void Drain() { engine_.completions().RunPending(); }

  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_};
  RecordingTransport recorder_;
  std::unique_ptr<service_client::ServiceClient> client_;
  std::unique_ptr<FacadeBinding> binding_;
  std::vector<LogLine> log_;
  engine::Subscription logToken_;
};

}  // namespace glint::test
