/*
 * Switches the window between the small counter and the hunt screen, and keeps the choice through
 * the load and save events of DataManager. Loading only sets a flag; the shape is taken on the
 * first frame that finds the main menu current, or at once when the user switches.
 */
#include "hunt/MiniMode.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "frame/ResourceManager.h"
#include "frame/ScreenNames.h"
#include "persistence/DataManager.h"

namespace glint {

void MiniMode::OnBegin() {
  DataManager* data = DataManager::Instance();
  if (data == nullptr) {
    engine::LogError("Error: MiniMode can't keep the window's shape without DataManager");
    return;
  }
  persistence_.push_back(data->onLoadUserData.Subscribe([this] { LoadData(); }));
  persistence_.push_back(data->onSaveUserData.Subscribe([this] { SaveData(); }));
}

void MiniMode::OnFrame() {
  if (applied_) return;
  const ResourceManager* screens = ResourceManager::Instance();
  if (screens == nullptr || screens->GetCurrentMenu() != screen::kMainMenu) return;
  applied_ = true;
  // The launch request replaces the loaded choice, so the next save keeps it as well.
  if (startMini_) mini_ = true;
  if (mini_) Apply();
}

void MiniMode::ChangeMiniMode() {
  mini_ = !mini_;
  // A switch made before that first frame also counts, so OnFrame does not apply the shape again.
  applied_ = true;
  Apply();
}

void MiniMode::Apply() {
  engine::Engine::Current().platform().SetWindowShape(mini_ ? engine::WindowShape::Mini
                                                            : engine::WindowShape::Phone);
  ResourceManager* screens = ResourceManager::Instance();
  if (screens == nullptr) return;
  screens->CloseCurrentPanel();
  screens->LoadMenu(mini_ ? screen::kMiniMenu : screen::kMainMenu);
}

void MiniMode::LoadData() {
  DataManager::LoadUserData<UserData>([this](const UserData& record) {
    isLoaded = true;
    mini_ = record.mini;
  });
}

void MiniMode::SaveData() {
  // Until the load callback has run, the default must not overwrite a kept record.
  if (!isLoaded) return;
  DataManager::SaveUserData(UserData{.mini = mini_});
}

}  // namespace glint
