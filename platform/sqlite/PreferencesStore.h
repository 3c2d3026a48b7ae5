#pragma once

#include <filesystem>
#include <memory>

#include "engine/Preferences.h"

namespace sqlite {

// The name of the store's file inside the app's persistent data folder.
inline constexpr const char* kPreferencesFileName = "preferences.db";

// The device's preferences store in the data folder. When the store cannot be opened the error
// goes to the log and the app runs on an in-memory store for this run, which it says once;
// nothing on disk is touched.
std::shared_ptr<engine::Preferences> OpenPreferencesStore(const std::filesystem::path& dataFolder);

}  // namespace sqlite
