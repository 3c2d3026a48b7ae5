#include <memory>
#include <optional>
#include <utility>

#include "engine/Log.h"
#include "persistence/CopyChoice.h"
#include "persistence/DataManager.h"

// The cloud copy of the records and the title data.
namespace glint {

namespace {

// One fetch's answer, shared with its callbacks: the answer may come after the routine that
// waits for it has gone.
template <typename Data>
struct Fetch {
  bool done = false;
  // Empty when the fetch failed.
  std::optional<Data> data;
};

template <typename Data>
std::shared_ptr<Fetch<Data>> NewFetch() {
  return std::make_shared<Fetch<Data>>();
}

template <typename Data>
auto Arrived(const std::shared_ptr<Fetch<Data>>& fetch) {
  return [fetch](const Data& data) {
    fetch->data = data;
    fetch->done = true;
  };
}

template <typename Data>
auto Failed(const std::shared_ptr<Fetch<Data>>& fetch) {
  return [fetch] { fetch->done = true; };
}

// The wait's condition holds a plain pointer: GCC 12 destroys a lambda made inside a co_await
// expression twice, which would release a shared pointer twice. The routine keeps the fetch.
template <typename Data>
engine::WaitUntil Answered(const std::shared_ptr<Fetch<Data>>& fetch) {
  return engine::WaitUntil([answer = fetch.get()] { return answer->done; });
}
}  // namespace

bool DataManager::SignedIn() {
  const DataManager* data = Instance();
  return data != nullptr && data->cloud.isLogged && data->cloud.isLogged();
}

std::optional<std::int64_t> DataManager::LocalSaveTicks() {
  if (!Store().HasKey(UserData::key)) return std::nullopt;
  return LoadPrefsData<UserData>().ticks;
}

engine::Routine DataManager::LoadAllUserData() {
  const std::optional<SyncState> stored = StoredSyncState();
  if (DataManager* data = Instance()) {
    data->syncState_ = stored.value_or(SyncState{});
    // Named once, at its first start, so that the marks in the cloud copy tell it apart.
    if (data->syncState_.install.empty()) data->syncState_.install = NewInstallName();
    data->StartUploads(data->syncState_.version);
  }
  if (!SignedIn()) {
    LoadLocalUserData();
    co_return;
  }
  const auto fetch = NewFetch<service::UserDataResult>();
  Instance()->cloud.getUserData(Arrived(fetch), Failed(fetch));
  co_await Answered(fetch);
  if (!fetch->data) {
    engine::LogWarning("No se pudo leer la copia de la nube; se carga la copia local");
    LoadLocalUserData();
    co_return;
  }
  DataManager* data = Require();
  if (data == nullptr) co_return;
  // Every upload of this run builds on the version just read, whichever copy loads.
  data->StartUploads(fetch->data->dataVersion);
  if (!data->onLoadUserData.HasSubscribers()) co_return;
  data->userDatasLoaded.clear();
  for (const auto& [key, entry] : fetch->data->data)
    data->userDatasLoaded.emplace(key, entry.value);
  std::optional<SyncMark> mark;
  if (const auto found = data->userDatasLoaded.find(SyncMark::key);
      found != data->userDatasLoaded.end()) {
    std::string error;
    mark = engine::RecordFromText<SyncMark>(found->second, error);
  }
  // The uploads carry on the marks of the other stores.
  data->cloudMark_ = mark.value_or(SyncMark{});
  data->cloudTexts_.clear();
  for (const auto& [key, text] : data->userDatasLoaded)
    data->cloudTexts_.emplace(key, Fingerprint(text));
  const CopyChoice choice = ChooseCopy(stored, LocalSaveTicks(), *fetch->data, mark);
  data->hasServerPriority = choice == CopyChoice::Cloud;
  data->mergedAtStart_ = choice == CopyChoice::Merge;
  switch (choice) {
    case CopyChoice::Cloud:
      engine::LogInfo("Se carga la copia de la nube");
      break;
    case CopyChoice::Local:
      engine::LogInfo("Se carga la copia local, mas reciente que la nube");
      break;
    case CopyChoice::Merge:
      engine::LogWarning(
          "La copia local y la de la nube han cambiado las dos; se carga la local y se le une "
          "la de la nube");
      break;
  }
  data->onLoadUserData();
  if (data->mergedAtStart_) data->onMergeCloudCopy();
  data->userDatasLoaded.clear();
}

engine::Routine DataManager::LoadAllTitleData() {
  if (!SignedIn()) {
    if (DataManager* data = Require()) data->onLoadTitleData();
    co_return;
  }
  const auto fetch = NewFetch<CloudAccess::TitleDataMap>();
  Instance()->cloud.getTitlesData(Arrived(fetch), Failed(fetch));
  co_await Answered(fetch);
  DataManager* data = Require();
  if (data == nullptr) co_return;
  if (!fetch->data || !data->onLoadTitleData.HasSubscribers()) {
    data->onLoadTitleData();
    co_return;
  }
  data->titleDatasLoaded.clear();
  data->titleDatasLoaded.insert(fetch->data->begin(), fetch->data->end());
  data->onLoadTitleData();
  data->titleDatasLoaded.clear();
}

}  // namespace glint
