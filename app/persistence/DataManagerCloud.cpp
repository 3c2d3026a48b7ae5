#include <memory>
#include <optional>
#include <utility>

#include "engine/Log.h"
#include "persistence/CloudBatches.h"
#include "persistence/CloudPriority.h"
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

void DataManager::UploadCloudCopy() const {
  if (!SignedIn()) return;
  // All at once: each batch lands or fails alone, and the next save sends every record again.
  for (auto& batch : UploadBatches(userDatasToSave)) cloud.setUserData(std::move(batch));
}

std::optional<std::int64_t> DataManager::LocalSaveTicks() {
  if (!Store().HasKey(UserData::key)) return std::nullopt;
  return LoadPrefsData<UserData>().ticks;
}

engine::Routine DataManager::LoadAllUserData() {
  if (!SignedIn()) {
    LoadLocalUserData();
    co_return;
  }
  const auto fetch = NewFetch<CloudAccess::UserDataMap>();
  Instance()->cloud.getUserData(Arrived(fetch), Failed(fetch));
  co_await Answered(fetch);
  if (!fetch->data) {
    engine::LogWarning("No se pudo leer la copia de la nube; se carga la copia local");
    LoadLocalUserData();
    co_return;
  }
  DataManager* data = Require();
  if (data == nullptr || !data->onLoadUserData.HasSubscribers()) co_return;
  data->userDatasLoaded.clear();
  for (const auto& [key, entry] : *fetch->data) data->userDatasLoaded.emplace(key, entry.value);
  data->hasServerPriority = CloudCopyWins(*fetch->data, LocalSaveTicks());
  engine::LogInfo(data->hasServerPriority ? "Se carga la copia de la nube"
                                          : "Se carga la copia local, mas reciente que la nube");
  data->onLoadUserData();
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
