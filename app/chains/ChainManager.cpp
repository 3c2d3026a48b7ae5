#include "chains/ChainManager.h"

#include <algorithm>
#include <utility>

#include "chains/ChainTexts.h"
#include "chains/MigratedChains.h"
#include "engine/Engine.h"
#include "frame/ResourceManager.h"
#include "frame/ScreenNames.h"
#include "hunt/ShinyManager.h"
#include "persistence/DataManager.h"
#include "timer/TimeManager.h"

namespace glint {

void ChainManager::OnBegin() {
  DataManager* data = DataManager::Instance();
  subscriptions_.push_back(data->onSaveUserData.Subscribe([this] { SaveData(); }));
  subscriptions_.push_back(data->onLoadUserData.Subscribe([this] { LoadData(); }));
  ResetData();
}

void ChainManager::OnFrame() { UpdateEditChain(); }

void ChainManager::EndChain() {
  if (ShinyManager::Instance()->chain() <= 0) return;
  if (ResourceManager* screens = ResourceManager::Instance())
    screens->LoadPanel(screen::kSavePanel);
}

void ChainManager::SetChainName(std::string_view text) { chainName_ = FilterChainName(text); }

void ChainManager::SaveChain() {
  if (chainName_.empty()) return;
  ShinyManager& hunt = *ShinyManager::Instance();
  TimeManager& timer = *TimeManager::Instance();
  chains.push_back(std::make_unique<Chain>(chainName_, hunt.chain(), hunt.gameSelected(),
                                           hunt.modeSelected(), SaveDateText(),
                                           DurationText(timer.timePassed())));
  Chain& saved = *chains.back();
  if (ResourceManager* screens = ResourceManager::Instance()) {
    screens->CloseCurrentPanel();
    screens->LoadMenu(screen::kChainMenu);
  }
  hunt.Reset();
  timer.ResetTimer();
  chainName_.clear();
  ++numChainsTotal_;
  onChainSaved(saved);
}

void ChainManager::RemoveChain(const Chain* chain) {
  std::erase_if(chains,
                [chain](const std::unique_ptr<Chain>& kept) { return kept.get() == chain; });
}

void ChainManager::EditChain(std::function<void(const std::string&)> callback,
                             const std::string& currentName) {
  methodChangeName = std::move(callback);
  keyboard = &engine::Engine::Current().platform().keyboard();
  keyboard->Open(currentName);
}

void ChainManager::UpdateEditChain() {
  if (keyboard == nullptr || !keyboard->isActive()) return;
  switch (keyboard->status()) {
    case engine::KeyboardStatus::Done:
      if (methodChangeName) methodChangeName(keyboard->text());
      break;
    case engine::KeyboardStatus::Canceled:
    case engine::KeyboardStatus::LostFocus:
      methodChangeName = nullptr;
      break;
    case engine::KeyboardStatus::Visible:
      break;
  }
}

void ChainManager::SaveData() {
  UserData record{.numChains = numChainsTotal_};
  record.chains.reserve(chains.size());
  for (const std::unique_ptr<Chain>& chain : chains)
    record.chains.push_back({.n = chain->name(),
                             .ch = chain->chain(),
                             .g = chain->game(),
                             .m = chain->mode(),
                             .d = chain->date(),
                             .t = chain->time()});
  DataManager::SaveUserData(record);
}

void ChainManager::LoadData() {
  const auto apply = [this](UserData&& record) {
    numChainsTotal_ = record.numChains;
    chains.reserve(chains.size() + record.chains.size());
    for (UserData::ChainData& stored : record.chains)
      chains.push_back(std::make_unique<Chain>(std::move(stored.n), stored.ch, stored.g, stored.m,
                                               std::move(stored.d), std::move(stored.t)));
  };
  // A legacy save file read at this start-up takes the place of the stored record.
  if (const GameData_1_3* migrated = DataManager::ObsoleteRecord())
    return apply(MigratedChains(*migrated, *ShinyManager::Instance()));
  DataManager::LoadUserData<UserData>(apply);
}

void ChainManager::ResetData() {
  chains.clear();
  chainName_.clear();
  numChainsTotal_ = 0;
  keyboard = nullptr;
  methodChangeName = nullptr;
}

}  // namespace glint
