#include "frame/EscapeAndroid.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "frame/ResourceManager.h"

namespace glint {

void EscapeAndroid::Update() {
  if (!engine::Engine::Current().input().backKeyDown()) return;
  ResourceManager* screens = ResourceManager::Instance();
  if (screens == nullptr) {
    engine::LogError("Error: No hay gestor de pantallas para la tecla de retroceso");
    return;
  }
  const std::string& menu = screens->GetCurrentMenu();
  if (menu == "ChainMenu")
    screens->LoadMenu("MainMenu");
  else if (menu == "MainMenu" && screens->GetCurrentPanel().empty())
    screens->LoadPanel("ExitPanel");
  else
    screens->CloseCurrentPanel();
}

}  // namespace glint
