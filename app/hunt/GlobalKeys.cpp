/*
 * Decides frame by frame whether the platform should catch the count keys for this app while
 * another window has the focus. OnFrame compares WantsKeys with catching_ and calls the platform
 * when the two differ. ChangeGlobalKeys flips the switch after a trial catch, and a refusal in
 * either place turns the switch off and keeps the reason in unavailable_.
 */
#include "hunt/GlobalKeys.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/EventSystem.h"
#include "hunt/DesktopKeys.h"
#include "persistence/DataManager.h"

namespace glint {

void GlobalKeys::OnBegin() {
  DataManager* data = DataManager::Instance();
  if (data == nullptr) {
    engine::LogError("Error: GlobalKeys can't keep its switch without DataManager");
    return;
  }
  persistence_.push_back(data->onLoadUserData.Subscribe([this] { LoadData(); }));
  persistence_.push_back(data->onSaveUserData.Subscribe([this] { SaveData(); }));
}

void GlobalKeys::OnFocus(bool focusStatus) { focused_ = focusStatus; }

std::vector<std::string> GlobalKeys::CountKeys() {
  std::vector<std::string> keys;
  const DesktopKeys* desktop = DesktopKeys::Instance();
  if (desktop == nullptr) return keys;
  // A key name containing a plus sign, such as "ctrl+z", counts as a combination and is skipped.
  for (KeyAction action : {KeyAction::CountUp, KeyAction::CountDown})
    for (std::string& key : desktop->map().KeysOf(action))
      if (key.find('+') == std::string::npos) keys.push_back(std::move(key));
  return keys;
}

bool GlobalKeys::WantsKeys() const {
  engine::Engine& engine = engine::Engine::Current();
  return enabled_ && !focused_ && engine.ui().events().focused() == nullptr;
}

void GlobalKeys::OnFrame() {
  const bool wanted = WantsKeys();
  // Asking the platform just on a change avoids registering the same keys again every frame.
  if (wanted == catching_) return;
  engine::Platform& platform = engine::Engine::Current().platform();
  catching_ = wanted;
  if (!wanted) {
    // An empty list gives the keys back.
    platform.CatchKeysElsewhere({});
    engine::LogInfo("Keys from other windows are left to them");
    return;
  }
  if (const std::optional<std::string> refused = platform.CatchKeysElsewhere(CountKeys())) {
    // The keys stay with this window; the switch says why.
    enabled_ = false;
    // catching_ was set before the request, so a refusal has to undo it. With enabled_ off as
    // well, the next frame does not ask again.
    catching_ = false;
    unavailable_ = *refused;
    onGlobalKeysChanged();
    return;
  }
  engine::LogInfo("Keys from other windows are caught");
}

void GlobalKeys::ChangeGlobalKeys() {
  engine::Platform& platform = engine::Engine::Current().platform();
  if (enabled_) {
    enabled_ = false;
  } else {
    // Tried at once, so a session that cannot says so while the switch is still in view.
    const std::optional<std::string> refused = platform.CatchKeysElsewhere(CountKeys());
    // Ends the trial at once; the lasting catch is left to OnFrame, once the focus has moved
    // elsewhere.
    platform.CatchKeysElsewhere({});
    enabled_ = !refused;
    // A successful trial also clears the reason left by an earlier refusal.
    unavailable_ = refused.value_or("");
    if (refused) engine::LogWarning("Keys from other windows: " + *refused);
  }
  catching_ = false;
  onGlobalKeysChanged();
}

void GlobalKeys::LoadData() {
  DataManager::LoadUserData<UserData>([this](const UserData& record) {
    isLoaded = true;
    enabled_ = record.enabled;
  });
}

void GlobalKeys::SaveData() {
  // Saving before the record has been read would overwrite the stored switch with the default,
  // off.
  if (!isLoaded) return;
  DataManager::SaveUserData(UserData{.enabled = enabled_});
}

}  // namespace glint
