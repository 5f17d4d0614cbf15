#pragma once
// KeyValueStore: the game's own small files (the settings file and the save slots), all in one data
// folder. A file holds typed values (int, bool, float, text) under text keys, stored as one JSON
// object, e.g. { "language": 3, "grayScale": 0.25, "showGrids": false, "tile0": "0;1;..." }.
//
// Writing: every call that changes a file rewrites it whole and replaces it atomically (a temporary
// file in the same folder is written, flushed to disk and renamed over the old one), so a crash or a
// full disk leaves the old file or the new one, never a torn one. A failed write returns false, logs
// one line and leaves the previous file byte for byte.
//
// Bad files: a file that is not a JSON object is renamed aside to "<name>.corrupt-<n>" (n the first
// free number, so an earlier aside file is never overwritten) with one log line, and from then on
// the file is absent: loads give the caller's default and the next write starts a fresh file. A file
// that exists but cannot be read is left alone, loads give defaults and writes to it are refused, so
// nothing we cannot read is ever replaced. A value of another type than asked gives the default (an
// integer is accepted where a float is asked; a non-finite float is stored as null).
// Damage includes a number no double holds (1e400), values nested deeper than 64 levels (the file's
// own object is the first) and a file larger than 64 MB (set aside unread). A damaged file that
// cannot be set aside (a read-only folder) is reported once, not at every load.
//
// Values a person wrote: before a write replaces a value that does not read as the type written (a
// text or a fraction where the game stores a whole number, a number out of range), a copy of the
// whole file is kept aside under the same "<name>.corrupt-<n>" names, with one log line; when no
// copy can be kept the write is refused. A whole number replaced by a float, and a null, lose
// nothing and are not copied; one edit is copied once, however many writes replace its values.
//
// The folder: opening a store removes the temporary files of writes that were killed half-way
// (their process is gone, or they are more than an hour old). A file-size limit (ulimit -f) makes
// a write fail like a full disk instead of ending the game: the store ignores SIGXFSZ unless
// something else handles it.
//
// Names: a file name is a plain name inside the folder ("settings.txt"); a name with a path separator
// or ".." is refused with a log line (loads give the default, changes return false).
//
// Numbers are written with "." as the decimal mark whatever the locale, floats in the shortest form
// that reads back to the same float.
//
// Reading many keys: Cache() takes one snapshot of a file; reading from it costs no file access.
// Writing many keys: BeginBatch() gathers keys and Commit() stores them with one write, keeping the
// file's other keys. The store also remembers each file's last parsed content and re-reads a file
// only when it changed on disk, so a run of single loads does not parse the file again each time.
//
// Single-threaded, like the rest of the engine.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace fern {

class KeyValueStore;

// A read-only snapshot of one file. Copies share the snapshot. An empty cache (no file, a refused
// name, a corrupt file) has no keys.
class KeyValueCache {
 public:
  KeyValueCache();
  bool KeyExists(std::string_view key) const;
  std::size_t size() const;
  // T is int, bool, float or std::string; nullopt when the key is absent or holds another type.
  template <class T>
  std::optional<T> Find(std::string_view key) const;

  int LoadInt(std::string_view key, int fallback) const { return Find<int>(key).value_or(fallback); }
  bool LoadBool(std::string_view key, bool fallback) const { return Find<bool>(key).value_or(fallback); }
  float LoadFloat(std::string_view key, float fallback) const { return Find<float>(key).value_or(fallback); }
  std::string LoadText(std::string_view key, std::string_view fallback) const;

 private:
  friend class KeyValueStore;
  explicit KeyValueCache(std::shared_ptr<const nlohmann::json> doc) : doc_(std::move(doc)) {}
  std::shared_ptr<const nlohmann::json> doc_;
};

// Keys gathered for one file and stored by Commit() in one write. Dropping a batch without Commit
// stores nothing. After a successful commit the batch is empty again; after a failed one it keeps
// its keys (and the file is as it was).
class KeyValueBatch {
 public:
  void PutInt(std::string key, int value) { pending_.emplace_back(std::move(key), value); }
  void PutBool(std::string key, bool value) { pending_.emplace_back(std::move(key), value); }
  void PutFloat(std::string key, float value) { pending_.emplace_back(std::move(key), value); }
  void PutText(std::string key, std::string value) { pending_.emplace_back(std::move(key), std::move(value)); }
  std::size_t pendingCount() const { return pending_.size(); }
  const std::string& file() const { return file_; }
  bool Commit();
  // The batch's keys become the file's whole content in one atomic replace (a saved game written
  // anew): keys the file held that the batch does not are gone. A file that is there but cannot be
  // read is not replaced. After a failure the file is as it was and the batch keeps its keys.
  bool CommitReplacingFile();

 private:
  friend class KeyValueStore;
  using Value = std::variant<int, bool, float, std::string>;
  KeyValueBatch(KeyValueStore& store, std::string file) : store_(&store), file_(std::move(file)) {}
  KeyValueStore* store_;
  std::string file_;
  std::vector<std::pair<std::string, Value>> pending_;
};

class KeyValueStore {
 public:
  explicit KeyValueStore(std::filesystem::path folder);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // $XDG_DATA_HOME/fernland when XDG_DATA_HOME is an absolute path, else ~/.local/share/fernland.
  static std::filesystem::path DefaultFolder();
  const std::filesystem::path& folder() const { return folder_; }

  // Each stores its key at once (one atomic rewrite of the file). False: nothing changed.
  bool SaveInt(std::string_view file, std::string_view key, int value);
  bool SaveBool(std::string_view file, std::string_view key, bool value);
  bool SaveFloat(std::string_view file, std::string_view key, float value);
  bool SaveText(std::string_view file, std::string_view key, std::string_view value);

  // T is int, bool, float or std::string; nullopt when absent or of another type.
  template <class T>
  std::optional<T> Find(std::string_view file, std::string_view key) const;
  int LoadInt(std::string_view file, std::string_view key, int fallback) const {
    return Find<int>(file, key).value_or(fallback);
  }
  bool LoadBool(std::string_view file, std::string_view key, bool fallback) const {
    return Find<bool>(file, key).value_or(fallback);
  }
  float LoadFloat(std::string_view file, std::string_view key, float fallback) const {
    return Find<float>(file, key).value_or(fallback);
  }
  std::string LoadText(std::string_view file, std::string_view key, std::string_view fallback) const;

  bool KeyExists(std::string_view file, std::string_view key) const;
  // True when the file no longer holds the key (also when it never did).
  bool DeleteKey(std::string_view file, std::string_view key);
  // True when the file is gone (also when it never existed).
  bool DeleteFile(std::string_view file);
  // True for a file that holds a key-value object, or one that is there but cannot be read; a
  // damaged file is set aside by this very check and reads as absent.
  bool FileExists(std::string_view file) const;

  KeyValueCache Cache(std::string_view file) const;
  KeyValueBatch BeginBatch(std::string_view file) { return KeyValueBatch(*this, std::string(file)); }

  // A plain file name inside the folder: not empty, no '/', '\\' or NUL, no "..".
  static bool IsPlainName(std::string_view file);

  // Test seam: called before each step of every write; returning true makes that step fail as a
  // full disk would (at Write, half the bytes reach the temporary file first). SetAside is asked
  // before a damaged file is renamed aside, and fails as a read-only folder would.
  enum class WriteStep { Create, Write, Sync, Rename, SetAside };
  void SetWriteFaultForTesting(std::function<bool(WriteStep)> fault) { fault_ = std::move(fault); }

 private:
  friend class KeyValueBatch;
  // What was last read from (or written to) a file, and the file's identity at that time.
  struct Memo {
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = -1, modifiedNs = 0;
    std::shared_ptr<const nlohmann::json> doc;
    bool warnedUnreadable = false;
  };
  enum class ReadStatus { Ok, Unreadable };
  struct ReadResult {
    ReadStatus status;
    std::shared_ptr<const nlohmann::json> doc;  // never null; empty object when absent
  };
  ReadResult Read(const std::string& file) const;
  // Applies `change` to a copy of the file's content and writes it. `change` returns false when
  // nothing needs writing.
  bool Modify(std::string_view file, const std::function<bool(nlohmann::json&)>& change);
  bool WriteAtomically(const std::string& file, std::shared_ptr<const nlohmann::json> doc);
  bool CheckName(std::string_view file) const;

  std::filesystem::path folder_;
  std::function<bool(WriteStep)> fault_;
  mutable std::unordered_map<std::string, Memo> memo_;
  // Of each file, the content last copied aside for a hand-written value, so one edit is copied once.
  std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> keptAside_;
};

}  // namespace fern
