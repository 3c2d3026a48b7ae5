/*
 * Keeps video placements filled by a cycle of load, show and load again. Initialize starts a load
 * per placement and the loader's answer lands in ready_, which IsReady reads and Show clears. The
 * weak copies of alive_ keep late callbacks from touching a destroyed network.
 */
#include "ads/VideoNetwork.h"

#include "engine/Engine.h"

namespace ads {

namespace {
// A placement that found no ad asks again after this long.
constexpr float kReloadSeconds = 5.0f;

// Takes its parameters by value because the coroutine frame must hold them across the wait.
engine::Routine After(float seconds, std::function<void()> work) {
  co_await engine::WaitSeconds(seconds);
  work();
}
}  // namespace

void VideoNetwork::Initialize(const std::vector<std::string>& placements) {
  for (const std::string& placement : placements) {
    ready_[placement] = false;
    Load(placement);
  }
}

bool VideoNetwork::IsReady(const std::string& placement) const {
  const auto found = ready_.find(placement);
  return found != ready_.end() && found->second;
}

void VideoNetwork::Load(const std::string& placement) {
  loader_.Load(alive_, [this, placement](bool filled) {
    ready_[placement] = filled;
    AdLoader::Report(placement, filled ? "loaded" : "failed");
    if (filled) return;
    engine::Engine::Current().routines().Start(
        After(kReloadSeconds, [this, placement, alive = std::weak_ptr<int>(alive_)] {
          if (!alive.expired()) Load(placement);
        }));
  });
}

void VideoNetwork::Show(const std::string& placement, std::function<void(ShowResult)> onResult) {
  const std::weak_ptr<int> alive = alive_;
  auto finish = [this, placement, alive, onResult](ShowResult result, const char* event) {
    AdLoader::Notify(alive, placement, event, [this, placement, onResult, result] {
      if (onResult) onResult(result);
      // A failed show starts no load: a placement from Initialize that isn't ready is already
      // loading, waiting for its retry or on show, and that path brings the next load.
      if (result != ShowResult::Failed) Load(placement);
    });
  };
  if (!IsReady(placement)) {
    finish(ShowResult::Failed, "failed");
    return;
  }
  ready_[placement] = false;
  AdLoader::Report(placement, "show");
  presenter_.ShowVideo({.lengthSeconds = kVideoSeconds,
                        .onFinished = [finish] { finish(ShowResult::Finished, "finished"); },
                        .onClosed = [finish] { finish(ShowResult::Skipped, "skipped"); }});
}

}  // namespace ads
