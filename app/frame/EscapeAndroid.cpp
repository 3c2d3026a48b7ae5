/*
 * Polls the back key on each update and gives a press to the topmost card if one shows, otherwise
 * to the screens.
 */
#include "frame/EscapeAndroid.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "frame/ClosedByBackKey.h"
#include "frame/ResourceManager.h"
#include "frame/ScreenNames.h"

namespace glint {

void EscapeAndroid::Update() {
  engine::Engine& engine = engine::Engine::Current();
  if (!engine.input().backKeyDown()) return;
  if (ClosedByBackKey* card = ClosedByBackKey::Topmost(engine.scene().root())) {
    card->Close();
    return;
  }
  ResourceManager* screens = ResourceManager::Instance();
  if (screens == nullptr) {
    engine::LogError("Error: No hay gestor de pantallas para la tecla de retroceso");
    return;
  }
  const std::string& menu = screens->GetCurrentMenu();
  // On the main menu the exit panel opens only when no panel is up; with one open, the press falls
  // to the last branch and closes it.
  if (menu == screen::kChainMenu)
    screens->LoadMenu(screen::kMainMenu);
  else if (menu == screen::kMainMenu && screens->GetCurrentPanel().empty())
    screens->LoadPanel(screen::kExitPanel);
  else
    screens->CloseCurrentPanel();
}

}  // namespace glint
