#include "engine/Engine.h"
#include "engine/Log.h"
#include "frame/Manager.h"
#include "frame/ResourceManager.h"

// The boot routine, from the privacy consent to the start menu, and its last step.
namespace glint {

namespace {
constexpr float kPauseBeforeMenu = 0.6f;
constexpr float kLoadStep = 0.2f;

void AdvanceLoadValue() { Manager::SetLoadValue(Manager::loadValue() + kLoadStep); }
}  // namespace

engine::Routine Manager::LoadManagersInOrder() {
  SetLoadValue(0.0f);
  if (bootSteps_.waitForConsent) co_await bootSteps_.waitForConsent();
  AdvanceLoadValue();
  if (bootSteps_.logIn) co_await bootSteps_.logIn();
  AdvanceLoadValue();
  if (bootSteps_.loadLegacySave) bootSteps_.loadLegacySave();
  if (bootSteps_.loadTitleData) co_await bootSteps_.loadTitleData();
  AdvanceLoadValue();
  if (bootSteps_.loadUserData) co_await bootSteps_.loadUserData();
  AdvanceLoadValue();
  SetLoadValue(1.0f);
  // Only now: a save before every record was applied would overwrite them with defaults.
  if (bootSteps_.allowSaving) bootSteps_.allowSaving();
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
