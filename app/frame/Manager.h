#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "frame/HalvethSingleton.h"

namespace engine {
class GameObject;
}

namespace glint {

// What the boot routine runs between its progress steps. The app supplies them, since they
// reach the data store and the privacy consent that sit above the frame; an empty step is
// skipped.
struct BootSteps {
  // Ends once the privacy terms are accepted.
  std::function<engine::Routine()> waitForConsent;
  // Ends once this device may go on with or without the backend.
  std::function<engine::Routine()> logIn;
  // Reads a save file of the earlier versions, when there is one.
  std::function<void()> loadLegacySave;
  // Ends when the app-wide data is fetched and handed out.
  std::function<engine::Routine()> loadTitleData;
  // Ends when every manager has its record.
  std::function<engine::Routine()> loadUserData;
  // Runs once every record is applied.
  std::function<void()> allowSaving;
};

// The boot component: holds the managers in forwarding order, forwards every lifecycle notice
// to them in that order and runs the boot routine.
class Manager : public engine::Component {
 public:
  std::string startMenu;
  std::vector<HalvethSingleton*> listSO;

  Manager(std::string startMenu, std::vector<HalvethSingleton*> managers,
          std::vector<std::string> loadAtFinish, engine::GameObject* location,
          BootSteps bootSteps = {});

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool pauseStatus) override;
  void OnApplicationFocus(bool focusStatus) override;
  void OnApplicationQuit() override;

  // Boot progress from 0 to 1; every assignment fires onLoadValueChanged.
  static float loadValue();
  static void SetLoadValue(float value);
  // The last sign-in attempt failed; assignments fire as the loading screen expects.
  static bool loginError();
  static void SetLoginError(bool value);
  static engine::Event<float>& onLoadValueChanged();
  static engine::Event<bool>& onLoginError();
  static engine::Event<bool>& onLoginErrorReconnect();
  // After a few failed first sign-ins the boot offers to go on without one, on the local store
  // for this run; the next start tries to sign in again.
  static bool workOfflineOffered();
  static void OfferWorkOffline();
  static engine::Event<>& onWorkOfflineOffered();
  static bool workingOffline();
  static void WorkOffline();

  engine::Routine LoadManagersInOrder();
  void LoadMenu();

 private:
  std::vector<std::string> loadAtFinish_;
  engine::GameObject* location_;
  BootSteps bootSteps_;
};

}  // namespace glint
