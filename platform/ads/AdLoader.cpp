/*
 * Simulates a network's answers: a load's outcome is drawn at once, held back by a routine for the
 * latency, then posted to the engine's completion queue. LoadAd builds on Load, adding the stored
 * flag, the report and the choice of notice. Loads and Notify alike test the owner's token when
 * the queued call runs.
 */
#include "ads/AdLoader.h"

#include "engine/Engine.h"

namespace ads {

namespace {
// Takes its arguments by value because the coroutine outlives the call that started it.
engine::Routine AnswerAfter(float seconds, bool filled, std::weak_ptr<void> alive,
                            std::function<void(bool)> done) {
  co_await engine::WaitSeconds(seconds);
  engine::Engine::Current().completions().Post([filled, alive, done] {
    if (!alive.expired()) done(filled);
  });
}
}  // namespace

AdLoader::AdLoader(AdSettings settings, std::uint32_t seed) : settings_(settings), random_(seed) {}

void AdLoader::Load(std::weak_ptr<void> alive, std::function<void(bool filled)> done) {
  // The draw starts at 0, so a rate of 0 fills nothing and 0.25 about one load in four.
  const bool filled =
      std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) < settings_.fillRate;
  engine::Engine::Current().routines().Start(
      AnswerAfter(settings_.latencySeconds, filled, std::move(alive), std::move(done)));
}

void AdLoader::LoadAd(std::weak_ptr<void> alive, const char* kind, bool& loaded,
                      std::function<void()> onLoaded, std::function<void()> onFailed) {
  Load(std::move(alive), [kind, &loaded, onLoaded = std::move(onLoaded),
                          onFailed = std::move(onFailed)](bool filled) {
    // A failed reload clears an earlier success; setting the flag before the notice lets handlers
    // read the new state.
    loaded = filled;
    Report(kind, filled ? "loaded" : "failed");
    if (filled)
      onLoaded();
    else
      onFailed();
  });
}

void AdLoader::Notify(std::weak_ptr<void> alive, std::string kind, std::string event,
                      std::function<void()> notice) {
  engine::Engine::Current().completions().Post([alive = std::move(alive), kind = std::move(kind),
                                                event = std::move(event),
                                                notice = std::move(notice)] {
    if (alive.expired()) return;
    Report(kind, event);
    notice();
  });
}

void AdLoader::Report(std::string_view kind, std::string_view event) {
  engine::Engine::Current().platform().ReportEffect("ad " + std::string(kind) + " " +
                                                    std::string(event));
}

}  // namespace ads
