#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Why the store could not take a write, as the user is told.
enum class WriteFailure {
  kNone,
  // No room is left on the device.
  kStorageFull,
  // The store or its folder can no longer be written.
  kReadOnly,
  // The device reported an error, or the store cannot tell.
  kDeviceError,
};

// The device's key-value preferences store: ints, floats and strings by key.
class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual std::optional<int> GetInt(std::string_view key) const = 0;
  virtual std::optional<float> GetFloat(std::string_view key) const = 0;
  virtual std::optional<std::string> GetString(std::string_view key) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  // Writes between Begin and Commit land together or not at all. Nesting is allowed; only the
  // outermost pair takes effect.
  virtual void BeginTransaction() = 0;
  // True when the writes landed; for an inner pair, when nothing of the transaction has failed
  // or been abandoned so far.
  virtual bool CommitTransaction() = 0;
  // Ends the transaction without its writes; an inner one abandons the whole outermost one.
  virtual void RollbackTransaction() = 0;
  // Whether what is written here is still there after the app ends; a store kept only in
  // memory must not be trusted with data that exists nowhere else.
  virtual bool KeepsDataAcrossRuns() const = 0;
  // Why the last write, transaction start or commit that failed did so.
  virtual WriteFailure LastWriteFailure() const { return WriteFailure::kDeviceError; }

  // Copies everything stored, as it stands between transactions, into a new file; false, with
  // the reason, when the copy fails or the store keeps no file to copy.
  virtual bool BackUpTo(const std::filesystem::path& /*file*/, std::string& error) const {
    error = "this store keeps no file";
    return false;
  }
  // Puts what a file BackUpTo wrote in place of everything stored, at once or not at all;
  // false, with the reason, for a file that is no such copy.
  virtual bool RestoreFrom(const std::filesystem::path& /*file*/, std::string& error) {
    error = "this store keeps no file";
    return false;
  }

  int GetInt(std::string_view key, int fallback) const { return GetInt(key).value_or(fallback); }
};

// Keeps one transaction open until Commit. Left without it, by an exception or an early return,
// the transaction is rolled back: half a save never lands.
class PreferencesTransaction {
 public:
  explicit PreferencesTransaction(Preferences& store) : store_(store) { store_.BeginTransaction(); }
  ~PreferencesTransaction() {
    if (open_) store_.RollbackTransaction();
  }
  PreferencesTransaction(const PreferencesTransaction&) = delete;
  PreferencesTransaction& operator=(const PreferencesTransaction&) = delete;

  // True when the writes landed.
  bool Commit() {
    open_ = false;
    return store_.CommitTransaction();
  }

 private:
  Preferences& store_;
  bool open_ = true;
};

}  // namespace engine
