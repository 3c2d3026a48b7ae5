#pragma once

#include <filesystem>
#include <memory>

#include "engine/MemoryPreferences.h"
#include "sqlite/StoreFile.h"

namespace sqlite {

// Everything the store file holds, read without writing anything, into a store in memory: what
// the app runs on when the file can be read but not changed. An empty store when there is no
// file yet. Empty, with `failure` filled, when the file cannot be read either or is not ours.
std::unique_ptr<engine::MemoryPreferences> ReadStoreSnapshot(const std::filesystem::path& file,
                                                             const StoreOptions& options,
                                                             StoreFailure& failure);

}  // namespace sqlite
