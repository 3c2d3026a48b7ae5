#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "api/PlayerDataOperations.h"
#include "engine/Record.h"

namespace glint {

// What the local store knows of the cloud copy, kept beside the records and never uploaded: the
// version of the player's data that the store last synced with, whether it holds saves that
// the cloud copy has not acknowledged, the store's own random name and the number of its last
// full save.
struct SyncState {
  static constexpr std::string_view key = "DataManager+SyncState";
  service::DataVersion version = 0;
  bool pending = false;
  std::string install = {};
  std::int64_t save = 0;

  bool operator==(const SyncState&) const = default;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("version", &SyncState::version),
                      engine::Field("pending", &SyncState::pending),
                      engine::Field("install", &SyncState::install),
                      engine::Field("save", &SyncState::save)};
  }
};

// Uploaded with every call: the store and the save whose records the cloud copy took last, the
// version that call gave the data, the last save it took from each store, and for each record
// the store and save that last changed it (a store that sends on a record as it found it leaves
// its origin alone). A cloud copy
// still at the version that an earlier save of this very store gave it holds nothing that the
// store has not seen; one that took this store's last save and was written again since holds
// all of it, since every write builds on the one before.
struct SyncMark {
  struct Install {
    std::string name = {};
    std::int64_t save = 0;

    static constexpr auto Fields() {
      return std::tuple{engine::Field("name", &Install::name),
                        engine::Field("save", &Install::save)};
    }
  };

  struct Origin {
    std::string key = {};
    std::string name = {};
    std::int64_t save = 0;

    static constexpr auto Fields() {
      return std::tuple{engine::Field("key", &Origin::key), engine::Field("name", &Origin::name),
                        engine::Field("save", &Origin::save)};
    }
  };

  static constexpr std::string_view key = "DataManager+SyncMark";
  std::string install = {};
  std::int64_t save = 0;
  service::DataVersion version = 0;
  std::vector<Install> installs = {};
  std::vector<Origin> origins = {};

  // Whether the store of that name wrote the record under `recordKey` at its save `upTo` or
  // before, so that the store holds it or a later state of it.
  bool WrittenBy(std::string_view recordKey, std::string_view name, std::int64_t upTo) const {
    for (const Origin& origin : origins)
      if (origin.key == recordKey) return origin.name == name && origin.save <= upTo;
    return false;
  }
  void ChangedBy(const std::string& recordKey, const std::string& name, std::int64_t changed) {
    for (Origin& origin : origins)
      if (origin.key == recordKey) {
        origin.name = name;
        origin.save = changed;
        return;
      }
    origins.push_back({recordKey, name, changed});
  }

  // The last save taken from the store of that name, when any.
  std::optional<std::int64_t> SaveOf(std::string_view name) const {
    for (const Install& entry : installs)
      if (entry.name == name) return entry.save;
    return std::nullopt;
  }
  // Marks the save of the store of that name as the one taken last.
  void Took(const std::string& name, std::int64_t taken) {
    install = name;
    save = taken;
    for (Install& entry : installs)
      if (entry.name == name) {
        entry.save = taken;
        return;
      }
    installs.push_back({name, taken});
  }

  static constexpr auto Fields() {
    return std::tuple{engine::Field("install", &SyncMark::install),
                      engine::Field("save", &SyncMark::save),
                      engine::Field("version", &SyncMark::version),
                      engine::Field("installs", &SyncMark::installs),
                      engine::Field("origins", &SyncMark::origins)};
  }
};

}  // namespace glint
