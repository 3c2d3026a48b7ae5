/*
 * Keeps the switch for the counter's upper limit in the user data and applies it to the hunt.
 * Loading and toggling both go through Set, so the stored flag, the hunt's limit and the listeners
 * stay in step.
 */
#include "hunt/CounterLimit.h"

#include "hunt/ShinyManager.h"
#include "persistence/DataManager.h"

namespace glint {

void CounterLimit::OnBegin() {
  DataManager* data = DataManager::Instance();
  persistence_.push_back(data->onLoadUserData.Subscribe([this] { LoadData(); }));
  persistence_.push_back(data->onSaveUserData.Subscribe([this] { SaveData(); }));
}

void CounterLimit::LoadData() {
  DataManager::LoadUserData<UserData>(
      [this](const UserData& record) { Set(record.countPastLimit); });
}

void CounterLimit::SaveData() {
  DataManager::SaveUserData(UserData{.countPastLimit = countPastLimit_});
}

void CounterLimit::ChangeCountPastLimit() { Set(!countPastLimit_); }

void CounterLimit::Set(bool countPastLimit) {
  countPastLimit_ = countPastLimit;
  // The hunt gets its new top before the event, so listeners already find it in force.
  hunt_.SetCounterTop(countPastLimit ? ShinyManager::kCounterMaxPastLimit
                                     : ShinyManager::kCounterMax);
  onCountPastLimitChanged(countPastLimit_);
}

}  // namespace glint
