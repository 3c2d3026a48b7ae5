/*
 * Turns the running hunt into a saved chain and keeps the list of those chains through renaming,
 * removal, undo and storage. The data manager's events drive saving and loading, with Record and
 * AddChains converting between the live chains and their stored form. A rename spans several
 * frames: EditChain opens the keyboard and keeps a callback, and OnFrame polls until there is an
 * outcome. The chain name must be set before SaveChain, which does nothing without one.
 */
#include "chains/ChainManager.h"

#include <algorithm>
#include <utility>

#include "chains/ChainTexts.h"
#include "chains/MigratedChains.h"
#include "engine/Engine.h"
#include "engine/UtcMoment.h"
#include "frame/ResourceManager.h"
#include "frame/ScreenNames.h"
#include "hunt/ShinyManager.h"
#include "localisation/LanguageManager.h"
#include "persistence/DataManager.h"
#include "timer/TimeManager.h"

namespace glint {

namespace {
// The keys of the keyboard that renames a chain.
constexpr const char* kKeyboardTitleId = "Rename Title";
constexpr const char* kKeyboardConfirmId = "Keyboard Done";
constexpr const char* kKeyboardCancelId = "Cancel";
}  // namespace

void ChainManager::OnBegin() {
  DataManager* data = DataManager::Instance();
  subscriptions_.push_back(data->onSaveUserData.Subscribe([this] { SaveData(); }));
  subscriptions_.push_back(data->onLoadUserData.Subscribe([this] { LoadData(); }));
  subscriptions_.push_back(data->onMergeCloudCopy.Subscribe([this] { MergeCloudData(); }));
  ResetData();
}

void ChainManager::OnFrame() { UpdateEditChain(); }

void ChainManager::EndChain() {
  // A hunt with no encounters has nothing to save, so the panel stays closed.
  if (ShinyManager::Instance()->chain() <= 0) return;
  if (ResourceManager* screens = ResourceManager::Instance())
    screens->LoadPanel(screen::kSavePanel);
}

void ChainManager::SetChainName(std::string_view text) { chainName_ = FilterChainName(text); }

void ChainManager::SaveChain() {
  if (chainName_.empty()) return;
  ShinyManager& hunt = *ShinyManager::Instance();
  TimeManager& timer = *TimeManager::Instance();
  // The chain copies the count, method, duration and details here, so this must come before the
  // hunt and timer are reset below.
  chains.push_back(std::make_unique<Chain>(chainName_, hunt.chain(), hunt.gameSelected(),
                                           hunt.modeSelected(), SaveDateText(),
                                           DurationText(timer.timePassed()), hunt.details(),
                                           engine::UtcMomentText(engine::Engine::Current().platform().UtcNow())));
  // This reference is to the chain object, not to its slot in the vector, so it stays valid if the
  // vector later reallocates.
  Chain& saved = *chains.back();
  if (ResourceManager* screens = ResourceManager::Instance()) {
    screens->CloseCurrentPanel();
    screens->LoadMenu(screen::kChainMenu);
  }
  hunt.Reset();
  hunt.ClearDetails();
  timer.ResetTimer();
  chainName_.clear();
  // Counts saves, not the chains now held: RemoveChain doesn't lower it, so it can exceed the size
  // of the list.
  ++numChainsTotal_;
  // Announced last, so listeners find the chain in the list and the hunt already cleared.
  onChainSaved(saved);
}

// Finds the chain by address, since two chains may share every value. A null or unknown pointer
// changes nothing and announces nothing.
void ChainManager::RemoveChain(const Chain* chain) {
  const auto found = std::find_if(chains.begin(), chains.end(), [chain](const auto& kept) {
    return chain != nullptr && kept.get() == chain;
  });
  if (found == chains.end()) return;
  removedIndex_ = static_cast<std::size_t>(found - chains.begin());
  // Ownership moves out before the erase, which would otherwise destroy the chain. A chain held
  // from an earlier removal is destroyed here, so only the latest removal can be undone.
  removed_ = std::move(*found);
  chains.erase(found);
  onChainRemoved();
}

void ChainManager::RestoreRemovedChain() {
  if (removed_ == nullptr) return;
  // Chains saved meanwhile stay after it.
  const std::size_t at = std::min(removedIndex_, chains.size());
  // Removing index 2 of five chains leaves four; if one is then saved, this insert still puts the
  // chain back at 2, ahead of the new one. The move leaves `removed_` null, so a second call does
  // nothing.
  chains.insert(chains.begin() + static_cast<std::ptrdiff_t>(at), std::move(removed_));
}

void ChainManager::EditChain(std::function<void(const std::string&)> callback,
                             const std::string& currentName) {
  // Held until the keyboard reports an outcome; a later edit replaces it.
  methodChangeName = std::move(callback);
  keyboard = &engine::Engine::Current().platform().keyboard();
  if (LanguageManager* languages = LanguageManager::Instance())
    keyboard->SetCaptions(
        {.title = languages->GetText(kKeyboardTitleId, LanguageManager::LanguageType::UI),
         .confirm = languages->GetText(kKeyboardConfirmId, LanguageManager::LanguageType::UI),
         .cancel = languages->GetText(kKeyboardCancelId, LanguageManager::LanguageType::UI)});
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
      // Dropping the callback leaves the chain's name as it was.
      methodChangeName = nullptr;
      break;
    case engine::KeyboardStatus::Visible:
      break;
  }
}

// A removed chain awaiting undo isn't in the list, so a record made at that moment leaves it out.
ChainManager::UserData ChainManager::Record() const {
  UserData record{.numChains = numChainsTotal_};
  record.chains.reserve(chains.size());
  for (const std::unique_ptr<Chain>& chain : chains) {
    record.chains.push_back({.n = chain->name(),
                             .ch = chain->chain(),
                             .g = chain->game(),
                             .m = chain->mode(),
                             .d = chain->date(),
                             .t = chain->time(),
                             .hd = chain->details(),
                             .u = chain->savedAt()});
  }
  return record;
}

// Appends to the chains already held and keeps the order of the records; emptying the list is left
// to ResetData.
void ChainManager::AddChains(std::vector<UserData::ChainData> added) {
  chains.reserve(chains.size() + added.size());
  for (UserData::ChainData& chain : added)
    chains.push_back(std::make_unique<Chain>(std::move(chain.n), chain.ch, chain.g, chain.m,
                                             std::move(chain.d), std::move(chain.t),
                                             std::move(chain.hd), std::move(chain.u)));
}

void ChainManager::SaveData() { DataManager::SaveUserData(Record()); }

void ChainManager::LoadData() {
  // Both sources go through this one step, so a migrated record and a stored one are taken in
  // alike.
  const auto apply = [this](UserData&& record) {
    numChainsTotal_ = record.numChains;
    AddChains(std::move(record.chains));
  };
  // A legacy save file read at this start-up takes the place of the stored record.
  if (const GameData_1_3* migrated = DataManager::ObsoleteRecord())
    return apply(MigratedChains(*migrated, *ShinyManager::Instance()));
  DataManager::LoadUserData<UserData>(apply);
}

void ChainManager::ResetData() {
  chains.clear();
  // Dropping the held chain as well keeps a later undo from bringing it back into the emptied
  // list.
  removed_.reset();
  chainName_.clear();
  numChainsTotal_ = 0;
  keyboard = nullptr;
  methodChangeName = nullptr;
}

}  // namespace glint
