// The persistent key-value store: integer and text values. An absent key, or a
// key that holds the other kind, reads as 0 or the empty text.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dome {

struct StoreEntry {
  std::string key;
  bool isInt = false;
  std::int32_t intValue = 0;
  std::string textValue;
};

// Why a saved game could not be opened. Only a damaged save of ours may be
// moved aside; every other kind leaves the file exactly as it was.
enum class StoreProblem {
  CannotOpen,  // no such folder, not a file, no permission
  InUse,       // another run of the game has this save open
  Locked,      // another program holds the database locked
  ReadOnly,    // the file or its folder cannot be written
  NotOurs,     // something else lives at the path
  Damaged,     // our save, but cut short or failing its integrity check
  Unreadable,  // the disk failed to read it, again and again: not damage
  BehindCopy,  // whole, but older than its last good copy (or would be made so by a journal not its own)
};

// A store that cannot be opened or read as a store.
class StoreError : public std::runtime_error {
 public:
  explicit StoreError(const std::string& what, StoreProblem problem = StoreProblem::CannotOpen)
      : std::runtime_error(what), problem(problem) {}
  StoreProblem problem;
};

class Store {
 public:
  virtual ~Store() = default;
  virtual std::int32_t GetInt(std::string_view key) const = 0;
  virtual std::string GetText(std::string_view key) const = 0;
  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual void SetText(std::string_view key, std::string_view value) = 0;
  // A save: every write between the two reaches the store together or not at
  // all. EndSave returns false when the save could not be written; the values
  // stay in memory and the next save writes them again.
  virtual void BeginSave() = 0;
  virtual bool EndSave() = 0;
  // Every key, sorted.
  virtual std::vector<StoreEntry> Entries() const = 0;
  // Why saving failed, once for each run of failed saves (the next success
  // ends the run); empty otherwise. The screen manager tells the player.
  virtual std::string TakeSaveFailure() { return {}; }
  // Between frames: writes again what a failed save left unwritten, never
  // waiting for a lock, so a save never stalls a frame.
  virtual void Retry() {}
  // At the end of a run: the last try, which may wait a moment for a lock.
  // True when everything written has reached the store.
  virtual bool Finish() { return true; }
  // How many runs of failed saves there were, and the cause of the last one.
  virtual int FailedSaves() const { return 0; }
  virtual std::string LastFailure() const { return {}; }
};

// Scoped save: one transaction for one controller's SaveData.
class SaveScope {
 public:
  explicit SaveScope(Store& store) : store_(store) { store_.BeginSave(); }
  ~SaveScope() { store_.EndSave(); }
  SaveScope(const SaveScope&) = delete;
  SaveScope& operator=(const SaveScope&) = delete;

 private:
  Store& store_;
};

}  // namespace dome
