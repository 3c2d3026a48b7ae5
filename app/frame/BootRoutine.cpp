#include "backend/PrivacyGate.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "frame/Manager.h"
#include "frame/ResourceManager.h"
#include "persistence/DataManager.h"

// The boot routine, from the privacy consent to the start menu, and its last step.
namespace glint {

namespace {
constexpr float kPauseBeforeMenu = 0.6f;
constexpr float kLoadStep = 0.2f;

void AdvanceLoadValue() { Manager::SetLoadValue(Manager::loadValue() + kLoadStep); }
}  // namespace

engine::Routine Manager::LoadManagersInOrder() {
  SetLoadValue(0.0f);
  co_await WaitForPrivacyConsent();
  // FIXME: the sign-in and the title data are not built yet; each of them runs before the
  // progress step that follows it.
  AdvanceLoadValue();
  AdvanceLoadValue();
  DataManager* data = DataManager::Instance();
  if (data != nullptr) data->LoadObsolete();
  AdvanceLoadValue();
  if (data != nullptr) co_await DataManager::LoadAllUserData();
  AdvanceLoadValue();
  SetLoadValue(1.0f);
  // Only now: a save before every record was applied would overwrite them with defaults.
  if (data != nullptr) {
    data->canSave = true;
    data->CompleteObsoleteLoad();
  }
  co_await engine::WaitSeconds(kPauseBeforeMenu);
  LoadMenu();
}

void Manager::LoadMenu() {
  engine::Scene& scene = engine::Engine::Current().scene();
  for (const std::string& name : loadAtFinish_) scene.Instantiate(name, location_);
  if (ResourceManager* screens = ResourceManager::Instance())
    screens->LoadMenu(startMenu);
  else
    engine::LogError("Error: No hay gestor de pantallas para abrir el menu (" + startMenu + ")");
  engine::LogInfo("Terminamos carga");
}

}  // namespace glint
