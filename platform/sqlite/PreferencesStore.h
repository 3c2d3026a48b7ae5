#pragma once

#include <filesystem>
#include <memory>

#include "engine/Preferences.h"
#include "sqlite/StoreFile.h"

namespace sqlite {

// The name of the store's file inside the app's persistent data folder.
inline constexpr const char* kPreferencesFileName = "preferences.db";

// What the user must be told about the store of this run.
enum class StoreNotice {
  None,
  // The file could not be read; it was kept aside and a new store started.
  SetAside,
  // The data is shown, but changes are not kept: the file or folder cannot be written,
  ReadOnly,
  // the device's storage is full,
  StorageFull,
  // or another program holds the store.
  InUse,
  // Nothing could be read and nothing is kept.
  Unusable,
};

struct DeviceStore {
  std::shared_ptr<engine::Preferences> preferences;
  StoreNotice notice = StoreNotice::None;
};

// The device's preferences store in the data folder, and what the user must know about it:
// a file that is not a database is kept aside and a new store started; one that can be read
// but not changed is shown from memory; anything else runs on an empty store in memory. Every
// such case goes to the log; another program's database is never changed.
DeviceStore OpenDeviceStore(const std::filesystem::path& dataFolder,
                            const StoreOptions& options = {});

// The store alone, for tools and tests that tell the user nothing.
std::shared_ptr<engine::Preferences> OpenPreferencesStore(const std::filesystem::path& dataFolder);

}  // namespace sqlite
