/*
 * Moves the hunt records between a preferences store and a HuntArchive, with StoredHunt as the
 * working copy. ReadStoredHunt fills that copy, ArchiveOf presents it as an archive, ApplyPlan
 * changes it in memory, and nothing reaches the store until WriteStoredHunt.
 */
#include "exchange/StoredHunt.h"

#include "engine/Record.h"
#include "persistence/DataManager.h"
#include "persistence/UtcTicks.h"

namespace glint {

namespace {

// A missing key counts as success and leaves `record` at its defaults, so a store holding only
// chains still reads. A value that is not text, or one read with any fault, fails with `error` set
// and `record` untouched.
template <typename T>
bool ReadStored(const engine::Preferences& store, T& record, std::string& error) {
  if (!store.HasKey(T::key)) return true;
  const std::optional<std::string> text = store.GetString(T::key);
  if (!text) {
    error = "the record " + std::string(T::key) + " is not a text";
    return false;
  }
  engine::RecordRead<T> read = engine::ReadRecordText<T>(*text);
  // Even a record that was produced is refused when it lists faults, since a later write would
  // drop whatever did not read.
  if (!read.record || !read.faults.empty()) {
    error = "the record " + std::string(T::key) + " does not read whole" +
            (read.error.empty() ? std::string() : " (" + read.error + ")");
    return false;
  }
  record = std::move(*read.record);
  return true;
}

}  // namespace

std::optional<StoredHunt> ReadStoredHunt(const engine::Preferences& store, std::string& error) {
  StoredHunt stored;
  // Stops at the first record that fails, so `error` names that one and the partly filled copy is
  // discarded.
  if (!ReadStored(store, stored.chains, error) || !ReadStored(store, stored.hunt, error) ||
      !ReadStored(store, stored.time, error) || !ReadStored(store, stored.kept, error))
    return std::nullopt;
  return stored;
}

HuntArchive ArchiveOf(const StoredHunt& stored) {
  return {.chains = stored.chains.chains,
          .hunt = {.game = stored.hunt.gameSelected,
                   .mode = stored.hunt.modeSelected,
                   .chain = stored.hunt.chain,
                   .shinyCharm = stored.hunt.shinyCharm,
                   .seconds = stored.time.t,
                   .details = stored.hunt.details,
                   .paused = stored.time.paused},
          .keptHunts = stored.kept.hunts};
}

void ApplyPlan(StoredHunt& stored, const ImportPlan& plan) {
  stored.chains.chains.insert(stored.chains.chains.end(), plan.chains.begin(), plan.chains.end());
  stored.kept.hunts.insert(stored.kept.hunts.end(), plan.keptHunts.begin(), plan.keptHunts.end());
  // Chains and kept hunts are already appended; without a hunt the stored hunt and its time keep
  // their values.
  if (!plan.hunt) return;
  stored.hunt.gameSelected = plan.hunt->game;
  stored.hunt.modeSelected = plan.hunt->mode;
  stored.hunt.chain = plan.hunt->chain;
  stored.hunt.shinyCharm = plan.hunt->shinyCharm;
  stored.hunt.details = plan.hunt->details;
  stored.time.t = plan.hunt->seconds;
  stored.time.paused = plan.hunt->paused;
}

bool WriteStoredHunt(engine::Preferences& store, const StoredHunt& stored,
                     std::chrono::system_clock::time_point savedAt, std::string& error) {
  // All the SetString calls below, the save stamp included, belong to this transaction, and only a
  // successful Commit reports true.
  engine::PreferencesTransaction transaction(store);
  store.SetString(ChainManager::UserData::key, engine::RecordToText(stored.chains));
  store.SetString(ShinyManager::UserData::key, engine::RecordToText(stored.hunt));
  store.SetString(TimeManager::UserData::key, engine::RecordToText(stored.time));
  store.SetString(KeptHunts::UserData::key, engine::RecordToText(stored.kept));
  store.SetString(DataManager::UserData::key,
                  engine::RecordToText(DataManager::UserData{.ticks = TicksOf(savedAt)}));
  if (transaction.Commit()) return true;
  error = "the store did not take the write";
  return false;
}

}  // namespace glint
