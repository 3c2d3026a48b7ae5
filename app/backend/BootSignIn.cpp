#include "backend/BootSignIn.h"

#include <memory>

#include "backend/facade/Login.h"
#include "engine/Engine.h"
#include "frame/Manager.h"

namespace glint {

namespace {
// 1 once a sign-in has succeeded on this device; never cleared.
constexpr const char* kSignedInOnceKey = "AYQMCBQAP283";
constexpr float kRetrySeconds = 2.0f;
}  // namespace

engine::Routine LogIn() {
  engine::Preferences& store = engine::Engine::Current().platform().preferences();
  for (int failures = 1;; ++failures) {
    Manager::SetLoginError(false);
    // Shared with the callbacks: the answer may come after this routine has gone.
    const auto finished = std::make_shared<bool>(false);
    HalvethServer::Login::Android([finished] { *finished = true; },
                                  [finished] { *finished = true; });
    // A plain pointer: GCC 12 destroys a lambda made inside a co_await expression twice, which
    // would release a shared pointer twice.
    co_await engine::WaitUntil(
        [answered = finished.get()] { return *answered || Manager::workingOffline(); });
    if (Manager::workingOffline()) co_return;
    if (store.GetInt(kSignedInOnceKey, 0) != 0) co_return;
    if (HalvethServer::Login::isLogged()) {
      store.SetInt(kSignedInOnceKey, 1);
      Manager::SetLoginError(false);
      co_return;
    }
    Manager::SetLoginError(true);
    if (failures >= kFailuresBeforeOffline) Manager::OfferWorkOffline();
    // The user's choice to work offline ends the wait at once.
    const double retryAt = engine::Engine::Current().time().time + kRetrySeconds;
    co_await engine::WaitUntil([retryAt] {
      return Manager::workingOffline() || engine::Engine::Current().time().time >= retryAt;
    });
    if (Manager::workingOffline()) co_return;
  }
}

}  // namespace glint
