#pragma once

#include <string>
#include <string_view>

#include "engine/Event.h"
#include "frame/ScreenCatalog.h"
#include "frame/ScreenSlot.h"
#include "frame/SingletonAsset.h"

namespace glint {

// Opens menus and panels by name, closes the current one and reports the current names. At
// most one menu and one panel are current at a time.
class ResourceManager : public SingletonAsset<ResourceManager> {
 public:
  explicit ResourceManager(ScreenCatalog catalog);

  void OnBegin() override;

  void LoadMenu(std::string_view name) { menus_.Load(name); }
  void CloseCurrentMenu() { menus_.CloseCurrent(); }
  void DestroyMenu() { menus_.DestroyCurrent(); }
  const std::string& GetCurrentMenu() const { return menus_.current(); }

  void LoadPanel(std::string_view name) { panels_.Load(name); }
  void CloseCurrentPanel() { panels_.CloseCurrent(); }
  void DestroyPanel() { panels_.DestroyCurrent(); }
  const std::string& GetCurrentPanel() const { return panels_.current(); }

  // Asks the platform to end the app; wired to the exit panel's confirm control.
  void QuitApplication();

  std::string startMenu;
  std::string menusName = "Menus";
  std::string panelsName = "Panels";

  engine::Event<const std::string&> onPanelChanged;
  engine::Event<const std::string&> onMenuChanged;

 private:
  // After the events, which they announce through.
  ScreenSlot panels_;
  ScreenSlot menus_;
};

}  // namespace glint
