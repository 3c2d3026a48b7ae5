#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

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
    return std::tuple{
        engine::Field("version", &SyncState::version), engine::Field("pending", &SyncState::pending),
        engine::Field("install", &SyncState::install), engine::Field("save", &SyncState::save)};
  }
};

// Uploaded with every call: the store and the save whose records the cloud copy took last. A
// cloud copy whose last write was an earlier save of this very store holds nothing that the
// store has not seen.
struct SyncMark {
  static constexpr std::string_view key = "DataManager+SyncMark";
  std::string install = {};
  std::int64_t save = 0;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("install", &SyncMark::install),
                      engine::Field("save", &SyncMark::save)};
  }
};

}  // namespace glint
