/*
 * Sets up the panels and menus from the screen catalogue, each with its own error text and change
 * event.
 */
#include "frame/ResourceManager.h"

#include "engine/Engine.h"

namespace glint {

ResourceManager::ResourceManager(ScreenCatalog catalog)
    : startMenu(std::move(catalog.startMenu)),
      panels_(std::move(catalog.panelTemplates), "Error: El panel cargado no existe (",
              onPanelChanged),
      menus_(std::move(catalog.menuTemplates), "Error: El menu cargado no existe (",
             onMenuChanged) {}

void ResourceManager::OnBegin() {
  // Both containers are looked up before the first menu is loaded, so that its instance has
  // somewhere to go.
  menus_.FindContainer(menusName);
  panels_.FindContainer(panelsName);
  LoadMenu(startMenu);
}

void ResourceManager::QuitApplication() { engine::Engine::Current().platform().RequestQuit(); }

}  // namespace glint
