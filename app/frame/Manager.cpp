/*
 * Forwards the engine's lifecycle calls to the listed managers and keeps the boot and sign-in
 * state that the loading screen follows. The list is walked from front to back for each notice,
 * and its pointers are used unchecked, so none may be null. The static accessors all work on the
 * current FrameState, so they need no Manager instance.
 */
#include "frame/Manager.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "frame/FrameState.h"

namespace glint {

namespace {
constexpr int kTargetFrameRate = 30;
}  // namespace

Manager::Manager(std::string startMenu, std::vector<HalvethSingleton*> managers,
                 std::vector<std::string> loadAtFinish, engine::GameObject* location,
                 BootSteps bootSteps)
    : startMenu(std::move(startMenu)),
      listSO(std::move(managers)),
      loadAtFinish_(std::move(loadAtFinish)),
      location_(location),
      bootSteps_(std::move(bootSteps)) {
  // The managers hear of each frame before any screen updates.
  executionOrder = -1000;
}

void Manager::Awake() {
  // There is one scene for the whole run, so the boot object always survives.
  for (HalvethSingleton* manager : listSO) manager->OnCreate();
}

void Manager::Start() {
  engine::Platform& platform = engine::Engine::Current().platform();
  platform.SetKeepAwake(true);
  platform.SetTargetFrameRate(kTargetFrameRate);
  // Every manager has had OnBegin before the boot routine is started, so its steps can rely on
  // that.
  for (HalvethSingleton* manager : listSO) manager->OnBegin();
  StartRoutine(LoadManagersInOrder());
}

void Manager::Update() {
  for (HalvethSingleton* manager : listSO) manager->OnFrame();
}

void Manager::OnApplicationPause(bool pauseStatus) {
  for (HalvethSingleton* manager : listSO) manager->OnPause(pauseStatus);
}

void Manager::OnApplicationFocus(bool focusStatus) {
  for (HalvethSingleton* manager : listSO) manager->OnFocus(focusStatus);
}

void Manager::OnApplicationQuit() {
  for (HalvethSingleton* manager : listSO) manager->OnQuit();
}

float Manager::loadValue() { return FrameState::Current().loadValue; }

// The value is stored before the event fires, so a listener that calls loadValue() already sees
// the new one.
void Manager::SetLoadValue(float value) {
  FrameState& state = FrameState::Current();
  state.loadValue = value;
  state.onLoadValueChanged(value);
}

bool Manager::loginError() { return FrameState::Current().loginError; }

// The previous value picks the event. From false, onLoginError carries the new value; from true,
// onLoginErrorReconnect fires with true whatever the new value is, so both true to false and true
// to true announce a reconnect.
void Manager::SetLoginError(bool value) {
  FrameState& state = FrameState::Current();
  const bool previous = state.loginError;
  state.loginError = value;
  if (previous) {
    state.onLoginErrorReconnect(true);
    return;
  }
  state.onLoginError(value);
}

bool Manager::workOfflineOffered() { return FrameState::Current().workOfflineOffered; }

void Manager::OfferWorkOffline() {
  FrameState& state = FrameState::Current();
  // The exchange sets the flag and returns the old one, so repeated offers fire the event just
  // once per FrameState.
  if (std::exchange(state.workOfflineOffered, true)) return;
  state.onWorkOfflineOffered();
}

engine::Event<>& Manager::onWorkOfflineOffered() {
  return FrameState::Current().onWorkOfflineOffered;
}

bool Manager::workingOffline() { return FrameState::Current().workingOffline; }

// Takes effect only after an offer, and once; other calls do nothing. No event fires, so code that
// needs the choice has to read workingOffline().
void Manager::WorkOffline() {
  FrameState& state = FrameState::Current();
  if (!state.workOfflineOffered || state.workingOffline) return;
  state.workingOffline = true;
  engine::LogWarning("Working offline for this run: the first sign-in is tried at the next start");
}

engine::Event<float>& Manager::onLoadValueChanged() {
  return FrameState::Current().onLoadValueChanged;
}

engine::Event<bool>& Manager::onLoginError() { return FrameState::Current().onLoginError; }

engine::Event<bool>& Manager::onLoginErrorReconnect() {
  return FrameState::Current().onLoginErrorReconnect;
}

}  // namespace glint
