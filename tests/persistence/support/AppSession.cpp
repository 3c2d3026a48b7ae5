/*
 * Runs the whole app headless so that a test can boot it, send it to the background and quit it
 * over a store of its choice. The store gets its device state before the platform and the app are
 * built on it. Pausing and quitting queue an input on the platform, then run a frame for the app
 * to take it in.
 */
#include "AppSession.h"

#include "ConsentedDevice.h"

namespace glint::test {

namespace {
// Boot ends 0.6 s after its first frame; a little more covers the last frame.
constexpr double kBootSeconds = 0.7;

std::shared_ptr<engine::Preferences> Prepared(std::shared_ptr<engine::Preferences> store,
                                              Device device) {
  if (device == Device::Returning)
    MakeReturningDevice(*store);
  else
    AcceptPrivacyTerms(*store);
  return store;
}
}  // namespace

AppSession::AppSession(std::shared_ptr<engine::Preferences> store, AppOptions options,
                       Device device)
    : store_(Prepared(std::move(store), device)),
      platform_(store_),
      app_(std::make_unique<App>(platform_, std::move(options))) {
  // The handler writes to log_ through this, so the subscription is the last member: it is
  // destroyed first, while log_ and the app still exist.
  logSubscription_ = app_->engine().log().onMessage.Subscribe(
      [this](engine::LogLevel level, const std::string& text) {
        log_.push_back({level, text});
      });
}

AppSession::~AppSession() = default;

void AppSession::Boot() { app_->RunFor(kBootSeconds); }

void AppSession::Pause(std::chrono::microseconds duration) {
  platform_.QueueNotice(engine::AppNotice::Pause);
  // This frame delivers the pause before the clock jumps; no frame runs during the absence itself.
  app_->RunFrame();
  platform_.AdvanceWallClock(duration);
  platform_.QueueNotice(engine::AppNotice::Resume);
  app_->RunFrame();
}

void AppSession::Quit() {
  platform_.RequestQuit();
  app_->RunFrame();
}

std::vector<std::string> AppSession::Lines(engine::LogLevel level) const {
  std::vector<std::string> lines;
  for (const Line& line : log_)
    if (line.level == level) lines.push_back(line.text);
  return lines;
}

}  // namespace glint::test
