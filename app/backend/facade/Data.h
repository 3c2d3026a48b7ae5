#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/PlayerDataOperations.h"
#include "api/TitleDataOperations.h"
#include "backend/HalvethServer.h"
#include "backend/facade/FacadeCall.h"
#include "persistence/UserDataRecord.h"

namespace glint {

class HalvethServer::Data {
 public:
  Data() = delete;
  class Client;
};

// The signed-in player's user data and the app's title data. Typed records are stored under
// their record key, as the user-data store keeps them, in their JSON form.
class HalvethServer::Data::Client {
 public:
  using Callback = std::function<void()>;
  using UserDataMap = std::map<std::string, service::UserDataEntry>;
  using TitleDataMap = std::map<std::string, std::string>;
  using UserDataCallback = std::function<void(const UserDataMap&)>;
  using VersionedDataCallback = std::function<void(const service::UserDataResult&)>;
  using WriteOutcome = service::Outcome<service::UpdatePlayerDataResult>;
  using WriteCallback = std::function<void(const WriteOutcome&)>;
  using TitleDataCallback = std::function<void(const TitleDataMap&)>;

  Client() = delete;

  // Exactly these entries, in one request whatever its size; the outcome is only logged.
  static void SetUserData(std::map<std::string, std::string> data);
  // The record alone, under its key.
  template <UserDataRecord T>
  static void SetUserData(const T& record) {
    SetUserData({{std::string(T::key), engine::RecordToText(record)}});
  }

  // These entries, refused as a conflict when the player's data is no longer at
  // `basedOnVersion`; the outcome is logged as above and then handed to the callback.
  static void SetUserData(std::map<std::string, std::string> data,
                          std::optional<service::DataVersion> basedOnVersion,
                          WriteCallback outcomeCallback);

  // Every entry of the signed-in player.
  static void GetUserData(UserDataCallback resultCallback, Callback errorCallback = {});
  // The same with the version of the data, for a copy that syncs with it.
  static void GetVersionedUserData(VersionedDataCallback resultCallback, Callback errorCallback);
  // The listed entries of the signed-in player, or of `playerId`; a failure is only logged.
  static void GetUserData(const std::vector<std::string>& keys, UserDataCallback resultCallback);
  static void GetUserData(const std::string& playerId, const std::vector<std::string>& keys,
                          UserDataCallback resultCallback);
  // The signed-in player's record of type T, or no object when none is stored.
  template <UserDataRecord T>
  static void GetUserData(std::function<void(std::optional<T>)> resultCallback);

  // Every entry of the app's title data; an app with none ends on `errorCallback`.
  static void GetTitlesData(TitleDataCallback resultCallback, Callback errorCallback = {});
  // The title data's record of type T; when there is none, only a line is logged.
  template <UserDataRecord T>
  static void GetTitleData(std::function<void(T)> resultCallback);

 private:
  static constexpr facade::FailureLine kTitleDataError{engine::LogLevel::Error,
                                                       "Error titleData: "};

  static void SendUserDataRequest(service::GetUserDataRequest request,
                                  VersionedDataCallback resultCallback, Callback errorCallback);
  static void LogMissingKey(const std::string& key);
  // The record the text holds; an unreadable text is logged and gives none.
  template <UserDataRecord T>
  static std::optional<T> ReadRecord(const std::string& key, const std::string& text);
};

template <UserDataRecord T>
void HalvethServer::Data::Client::GetUserData(
    std::function<void(std::optional<T>)> resultCallback) {
  const std::string key(T::key);
  facade::Send(
      service::GetUserDataRequest{},
      [key, resultCallback = std::move(resultCallback)](service::UserDataResult result) {
        const auto found = result.data.find(key);
        if (found == result.data.end()) {
          LogMissingKey(key);
          facade::Notify(resultCallback, std::nullopt);
          return;
        }
        engine::LogInfo("Data Loaded");
        facade::Notify(resultCallback, ReadRecord<T>(key, found->second.value));
      },
      facade::kErrorLine);
}

template <UserDataRecord T>
void HalvethServer::Data::Client::GetTitleData(std::function<void(T)> resultCallback) {
  const std::string key(T::key);
  facade::Send(
      service::GetTitleDataRequest{},
      [key, resultCallback = std::move(resultCallback)](service::KeyValueResult result) {
        const auto found = result.data.find(key);
        if (found == result.data.end()) {
          LogMissingKey(key);
          return;
        }
        engine::LogInfo("TitleData Loaded");
        if (std::optional<T> record = ReadRecord<T>(key, found->second))
          facade::Notify(resultCallback, std::move(*record));
      },
      kTitleDataError);
}

template <UserDataRecord T>
std::optional<T> HalvethServer::Data::Client::ReadRecord(const std::string& key,
                                                         const std::string& text) {
  std::string error;
  std::optional<T> record = engine::RecordFromText<T>(text, error);
  if (!record) engine::LogError("Error: the stored " + key + " does not read: " + error);
  return record;
}

}  // namespace glint
