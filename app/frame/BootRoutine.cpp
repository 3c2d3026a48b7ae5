#include "engine/Engine.h"
#include "engine/Log.h"
#include "frame/Manager.h"
#include "frame/ResourceManager.h"

// The boot routine and its last step; the steps that sign in and load data join as those
// subsystems arrive.
namespace glint {

namespace {
constexpr float kPauseBeforeMenu = 0.6f;
}  // namespace

engine::Routine Manager::LoadManagersInOrder() {
  SetLoadValue(0.0f);
  SetLoadValue(1.0f);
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
