#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "chains/ChainManager.h"
#include "engine/Preferences.h"
#include "exchange/HuntArchive.h"
#include "exchange/ImportPlan.h"
#include "hunt/ShinyManager.h"
#include "kept/KeptHunts.h"
#include "timer/TimeManager.h"

namespace glint {

// The records of the chains, the hunt and its duration as a data folder's store keeps them,
// for the command line, which reads and writes them without starting the app.
struct StoredHunt {
  ChainManager::UserData chains;
  ShinyManager::UserData hunt;
  TimeManager::UserData time;
  KeptHunts::UserData kept;
};

// The stored records; a record not stored yet is a fresh one. Empty, with the reason in
// `error`, when one does not read whole: writing over it would lose what it holds.
std::optional<StoredHunt> ReadStoredHunt(const engine::Preferences& store, std::string& error);

HuntArchive ArchiveOf(const StoredHunt& stored);

// The plan's chains after the stored ones; its hunt, when it has one, with the views kept.
void ApplyPlan(StoredHunt& stored, const ImportPlan& plan);

// Writes the four records as one transaction, stamped as a local save made at `savedAt`: the
// next start signed in compares that stamp with the cloud copy, and without one an empty cloud
// copy would win over the written records. False, with the reason, when it did not land.
bool WriteStoredHunt(engine::Preferences& store, const StoredHunt& stored,
                     std::chrono::system_clock::time_point savedAt, std::string& error);

}  // namespace glint
