#pragma once

#include <string_view>

#include "engine/Preferences.h"

namespace glint {

// Names the legacy file whose state the store took over, written in the transaction of the save
// that holds that state.
inline constexpr std::string_view kMigratedFileKey = "DataManager+MigratedLegacyFile";
// The name that earlier versions gave their save file, in both of their formats.
inline constexpr std::string_view kLegacySaveName = "GameInfo";

// True when the data folder holds a legacy save file that the next start of the app will move
// into the store, over what the store holds now.
bool HasPendingMigration(const engine::Preferences& store, std::string_view dataFolder);

}  // namespace glint
