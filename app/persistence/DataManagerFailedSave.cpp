/*
 * Turns the outcome of a full save into the failing flag, one notice per unbroken run of failures,
 * and a single retry loop that ends once the flag clears.
 */
#include "persistence/DataManager.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "frame/RoutinesSingleton.h"

namespace glint {

namespace {
// The notice for each reason a save did not land.
const char* FailedSaveText(engine::WriteFailure failure) {
  switch (failure) {
    case engine::WriteFailure::kStorageFull:
      return "Save Failed Full";
    case engine::WriteFailure::kReadOnly:
      return "Save Failed Read Only";
    case engine::WriteFailure::kNone:
    case engine::WriteFailure::kDeviceError:
      break;
  }
  return "Save Failed";
}
}  // namespace

void DataManager::FollowSaveOutcome(bool committed) {
  if (committed) {
    if (std::exchange(saveFailing_, false))
      engine::LogInfo("El guardado ha vuelto a funcionar; los cambios están guardados");
    return;
  }
  // The flag is set before the notice goes out, so failures at 0, 30 and 60 seconds tell the
  // player once, at 0.
  if (!std::exchange(saveFailing_, true)) onSaveFailed(FailedSaveText(Store().LastWriteFailure()));
  RoutinesSingleton* routines = RoutinesSingleton::Instance();
  // A loop still running covers this failure too; a second one would double the retries.
  if (routines == nullptr || engine::Engine::Current().routines().IsRunning(saveRetry_)) return;
  saveRetry_ = routines->RunRoutine([this] { return RetryFailedSaves(); });
}

engine::Routine DataManager::RetryFailedSaves() {
  while (saveFailing_) {
    co_await engine::WaitSeconds(kSaveRetrySeconds);
    // Another save, such as one at a pause, may have landed during the wait.
    if (!saveFailing_) break;
    engine::LogInfo("Se reintenta el guardado que no se pudo hacer");
    saveAllUserData();
  }
}

}  // namespace glint
