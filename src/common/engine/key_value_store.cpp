#include "common/engine/key_value_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

#include "common/engine/log.h"
#include "common/engine/number_format.h"

namespace fern {

using nlohmann::json;

namespace {

const std::shared_ptr<const json>& EmptyDoc() {
  static const std::shared_ptr<const json> empty = std::make_shared<const json>(json::object());
  return empty;
}

// Typed reads: a value of another JSON type than asked is "absent" to the caller.
template <class T>
std::optional<T> ValueAs(const json& doc, std::string_view key);

template <>
std::optional<int> ValueAs<int>(const json& doc, std::string_view key) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_number_integer()) return std::nullopt;
  if (it->is_number_unsigned()) {
    const auto u = it->get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(INT_MAX)) return std::nullopt;
    return static_cast<int>(u);
  }
  const auto i = it->get<std::int64_t>();
  if (i < INT_MIN || i > INT_MAX) return std::nullopt;
  return static_cast<int>(i);
}

template <>
std::optional<bool> ValueAs<bool>(const json& doc, std::string_view key) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_boolean()) return std::nullopt;
  return it->get<bool>();
}

template <>
std::optional<float> ValueAs<float>(const json& doc, std::string_view key) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_number()) return std::nullopt;  // an integer reads as a float too
  const double d = it->get<double>();
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(d);
}

template <>
std::optional<std::string> ValueAs<std::string>(const json& doc, std::string_view key) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// True when writing `now` under `key` loses something a person wrote: a value the game could not
// read as the type it now writes there (a text or a fraction where a whole number goes, a number
// out of range). Our own null (a non-finite float) loses nothing.
bool Displaces(const json& doc, const std::string& key, const json& now) {
  auto old = doc.find(key);
  if (old == doc.end() || old->is_null()) return false;
  switch (now.type()) {
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return !ValueAs<int>(doc, key);
    case json::value_t::number_float:
    case json::value_t::null: return !ValueAs<float>(doc, key);
    case json::value_t::boolean: return !ValueAs<bool>(doc, key);
    case json::value_t::string: return !ValueAs<std::string>(doc, key);
    default: return true;
  }
}

// A float goes into the file as the double nearest to its shortest decimal form, so the file reads
// "0.67" rather than "0.6700000166893005", and reading it back gives the same float.
json FloatValue(float value) {
  if (!std::isfinite(value)) return nullptr;
  const std::string text = FormatFloat(value);
  double d = 0;
  std::from_chars(text.data(), text.data() + text.size(), d);
  return d;
}

json ToJson(int v) { return v; }
json ToJson(bool v) { return v; }
json ToJson(float v) { return FloatValue(v); }
json ToJson(const std::string& v) { return v; }

// Stores `value` under `key`; false when the file already holds exactly that (no write needed).
bool Put(json& doc, std::string_view key, json value) {
  auto it = doc.find(key);
  if (it != doc.end() && it->type() == value.type() && *it == value) return false;
  doc[std::string(key)] = std::move(value);
  return true;
}

std::int64_t ModifiedNs(const struct stat& st) {
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

std::string ErrorText(int err) { return std::strerror(err); }

// Deeper than any file of ours: ours are flat objects of plain values. The bound is checked on the
// text before it is parsed, because writing a deeply nested value back recurses once per level (at
// 100,000 levels a write overflows the stack) and grows the file with the square of the depth.
constexpr int kMaxNesting = 64;

// A saved game on the largest map is a few megabytes. A file many times that size was not written
// by us, and reading it (and rewriting it at every change) would stall the game for seconds.
constexpr std::int64_t kMaxFileBytes = std::int64_t{64} << 20;

// The deepest nesting of arrays and objects in a JSON text (strings skipped), or kMaxNesting + 1 as
// soon as it goes past the limit.
int Nesting(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > kMaxNesting) return deepest;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// A file-size limit (ulimit -f) would kill the game with SIGXFSZ in the middle of a write. Ignored,
// the write fails with EFBIG like a full disk would, and the previous file stays. A handler someone
// else installed is left alone.
void IgnoreFileSizeSignal() {
  static const bool done = [] {
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
      struct sigaction ignore {};
      ignore.sa_handler = SIG_IGN;
      sigemptyset(&ignore.sa_mask);
      ::sigaction(SIGXFSZ, &ignore, nullptr);
    }
    return true;
  }();
  (void)done;
}

// A temporary file of ours is ".<plain name>.tmp-<pid>". One whose writer is gone (killed in the
// middle of a write) or that is older than any write takes is left-over; a live writer's is kept.
bool IsStaleTemporary(const std::filesystem::path& folder, const std::string& entry) {
  constexpr std::string_view kMark = ".tmp-";
  if (entry.size() < 2 || entry[0] != '.') return false;
  const std::size_t mark = entry.rfind(kMark);
  if (mark == std::string::npos || mark < 2) return false;
  const std::string_view digits = std::string_view(entry).substr(mark + kMark.size());
  if (digits.empty() || digits.size() > 10 ||
      digits.find_first_not_of("0123456789") != std::string_view::npos)
    return false;
  if (!KeyValueStore::IsPlainName(std::string_view(entry).substr(1, mark - 1))) return false;
  long long pid = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), pid);

  struct stat st {};
  if (::lstat((folder / entry).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  constexpr std::int64_t kOldNs = 3600LL * 1'000'000'000;  // an hour: no write lasts that long
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const std::int64_t nowNs = static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
  if (nowNs - ModifiedNs(st) > kOldNs) return true;
  if (pid <= 0 || pid > INT_MAX) return true;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Removes what writes killed half-way left in the folder, so such files do not pile up.
void RemoveStaleTemporaries(const std::filesystem::path& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  std::vector<std::string> stale;
  while (const dirent* e = ::readdir(dir)) {
    const std::string entry = e->d_name;
    if (IsStaleTemporary(folder, entry)) stale.push_back(entry);
  }
  ::closedir(dir);
  int removed = 0;
  for (const std::string& entry : stale) removed += ::unlink((folder / entry).c_str()) == 0;
  if (removed > 0)
    Log("key-value files: removed " + std::to_string(removed) + " temporary file(s) in " + folder.string() +
        " left by interrupted writes");
}

// Puts a copy of `file` aside as "<file>.corrupt-<n>" (n the first free number) before a write
// replaces something of it. A hard link costs no space and keeps the bytes exactly; a folder that
// takes no links gets a copy.
bool KeepCopyAside(const std::filesystem::path& folder, const std::string& file, const std::string& why) {
  const std::filesystem::path path = folder / file;
  for (int n = 1; n < 100000; ++n) {
    const std::string aside = file + ".corrupt-" + std::to_string(n);
    const std::filesystem::path target = folder / aside;
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) continue;
    bool kept = ::link(path.c_str(), target.c_str()) == 0;
    if (!kept && errno == EEXIST) continue;
    if (!kept) kept = std::filesystem::copy_file(path, target, std::filesystem::copy_options::none, ec);
    if (!kept) {
      Log("key-value files: not changing " + path.string() + ": " + why +
          ", and a copy could not be kept aside (" + (ec ? ec.message() : ErrorText(errno)) + ")");
      return false;
    }
    Log("key-value files: " + path.string() + ": " + why + "; kept a copy as " + aside);
    return true;
  }
  Log("key-value files: not changing " + path.string() + ": " + why + ", and no free name for a copy");
  return false;
}

}  // namespace

// ---- KeyValueCache ----

KeyValueCache::KeyValueCache() : doc_(EmptyDoc()) {}

bool KeyValueCache::KeyExists(std::string_view key) const { return doc_->contains(key); }
std::size_t KeyValueCache::size() const { return doc_->size(); }

template <class T>
std::optional<T> KeyValueCache::Find(std::string_view key) const {
  return ValueAs<T>(*doc_, key);
}
template std::optional<int> KeyValueCache::Find<int>(std::string_view) const;
template std::optional<bool> KeyValueCache::Find<bool>(std::string_view) const;
template std::optional<float> KeyValueCache::Find<float>(std::string_view) const;
template std::optional<std::string> KeyValueCache::Find<std::string>(std::string_view) const;

std::string KeyValueCache::LoadText(std::string_view key, std::string_view fallback) const {
  auto v = Find<std::string>(key);
  return v ? std::move(*v) : std::string(fallback);
}

// ---- KeyValueBatch ----

bool KeyValueBatch::Commit() {
  if (pending_.empty()) return true;
  const bool ok = store_->Modify(file_, [this](json& doc) {
    for (auto& [key, value] : pending_)
      std::visit([&, &k = key](const auto& v) { doc[k] = ToJson(v); }, value);
    return true;
  });
  if (ok) pending_.clear();
  return ok;
}

// ---- KeyValueStore ----

KeyValueStore::KeyValueStore(std::filesystem::path folder) : folder_(std::move(folder)) {
  IgnoreFileSizeSignal();
  RemoveStaleTemporaries(folder_);
}
KeyValueStore::~KeyValueStore() = default;

std::filesystem::path KeyValueStore::DefaultFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
    return std::filesystem::path(xdg) / "fernland";
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
  }
  if (!home || !*home) return std::filesystem::path("fernland");
  return std::filesystem::path(home) / ".local" / "share" / "fernland";
}

bool KeyValueStore::IsPlainName(std::string_view file) {
  if (file.empty()) return false;
  if (file.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
  return file.find("..") == std::string_view::npos;
}

bool KeyValueStore::CheckName(std::string_view file) const {
  if (IsPlainName(file)) return true;
  Log("key-value files: refusing the file name \"" + std::string(file) +
      "\": only a plain name inside the data folder is allowed");
  return false;
}

KeyValueStore::ReadResult KeyValueStore::Read(const std::string& file) const {
  const std::filesystem::path path = folder_ / file;
  auto unreadable = [&](const std::string& why) {
    Memo& m = memo_[file];
    m.doc.reset();
    if (!m.warnedUnreadable) {
      m.warnedUnreadable = true;
      Log("key-value files: cannot read " + path.string() + " (" + why +
          "); using defaults and leaving the file untouched");
    }
    return ReadResult{ReadStatus::Unreadable, EmptyDoc()};
  };

  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR) {
      memo_.erase(file);
      return {ReadStatus::Ok, EmptyDoc()};
    }
    return unreadable(ErrorText(err));
  }
  if (!S_ISREG(st.st_mode)) return unreadable("not a regular file");

  if (auto it = memo_.find(file); it != memo_.end()) {
    const Memo& m = it->second;
    if (m.device == st.st_dev && m.inode == st.st_ino && m.size == st.st_size &&
        m.modifiedNs == ModifiedNs(st)) {
      if (m.doc) return {ReadStatus::Ok, m.doc};
      // Damaged and still where it was (it could not be set aside): already said.
      if (m.warnedUnreadable) return unreadable("");
    }
  }

  std::string text;
  std::string problem;
  if (st.st_size > kMaxFileBytes) {
    problem = "it is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB, far more than any file of ours";
  } else {
    std::ifstream in(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad() || !in.is_open()) return unreadable(ErrorText(errno));
  }

  json parsed;
  try {
    if (!problem.empty()) {
      // Not read at all.
    } else if (Nesting(text) > kMaxNesting) {
      // Checked without building the values (the check itself does not recurse).
      problem = json::accept(text) ? "it nests values deeper than " + std::to_string(kMaxNesting) + " levels"
                                   : "it is not valid JSON";
    } else {
      parsed = json::parse(text);
      if (!parsed.is_object()) problem = "it does not hold a JSON object";
    }
  } catch (const json::parse_error& e) {
    problem = "it is not valid JSON (error at byte " + std::to_string(e.byte) + ")";
  } catch (const json::exception& e) {
    // A number no double holds (1e400) and the like.
    problem = "it holds a value that cannot be read (" + std::string(e.what()) + ")";
  }
  if (!problem.empty()) {
    // Keep the damaged file for a person to look at, under a name no later damage reuses.
    for (int n = 1; n < 100000; ++n) {
      const std::string aside = file + ".corrupt-" + std::to_string(n);
      std::error_code ec;
      if (std::filesystem::exists(std::filesystem::symlink_status(folder_ / aside, ec))) continue;
      const bool refused = fault_ && fault_(WriteStep::SetAside);
      if (refused || std::rename(path.c_str(), (folder_ / aside).c_str()) != 0) {
        // Remember the file as it is, so later loads neither parse nor report it again.
        Memo& m = memo_[file];
        m.warnedUnreadable = false;  // new damage: worth one line
        m.device = st.st_dev;
        m.inode = st.st_ino;
        m.size = st.st_size;
        m.modifiedNs = ModifiedNs(st);
        return unreadable(problem + ", and it could not be set aside: " + ErrorText(refused ? EROFS : errno));
      }
      memo_.erase(file);
      Log("key-value files: " + path.string() + " is damaged: " + problem + "; kept it as " + aside +
          " and starting afresh");
      return {ReadStatus::Ok, EmptyDoc()};
    }
    return unreadable(problem + ", and no free name to set it aside");
  }

  Memo& m = memo_[file];
  m.device = st.st_dev;
  m.inode = st.st_ino;
  m.size = st.st_size;
  m.modifiedNs = ModifiedNs(st);
  m.doc = std::make_shared<const json>(std::move(parsed));
  m.warnedUnreadable = false;
  return {ReadStatus::Ok, m.doc};
}

bool KeyValueStore::WriteAtomically(const std::string& file, std::shared_ptr<const json> doc) {
  const std::filesystem::path path = folder_ / file;
  const std::filesystem::path temp = folder_ / ("." + file + ".tmp-" + std::to_string(::getpid()));
  int fd = -1;
  auto fail = [&](const char* step, int err) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    Log("key-value files: could not write " + path.string() + " (" + step + ": " + ErrorText(err) +
        "); the previous file is unchanged");
    return false;
  };
  auto faulted = [&](WriteStep step) { return fault_ && fault_(step); };

  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) return fail("creating the folder", ec.value());

  // Invalid UTF-8 in a text (a damaged name) is replaced rather than failing the whole save.
  std::string text = doc->dump(2, ' ', false, json::error_handler_t::replace);
  text += '\n';
  // Never write what the next read would refuse as too large.
  if (static_cast<std::int64_t>(text.size()) > kMaxFileBytes) return fail("size", EFBIG);

  if (faulted(WriteStep::Create)) return fail("create", ENOSPC);
  fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("create", errno);

  const bool tornWrite = faulted(WriteStep::Write);
  const std::size_t toWrite = tornWrite ? text.size() / 2 : text.size();
  std::size_t done = 0;
  while (done < toWrite) {
    const ssize_t n = ::write(fd, text.data() + done, toWrite - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail("write", errno);
    }
    done += static_cast<std::size_t>(n);
  }
  if (tornWrite) return fail("write", ENOSPC);

  if (faulted(WriteStep::Sync)) return fail("flush", EIO);
  if (::fsync(fd) != 0) return fail("flush", errno);
  const int closing = fd;
  fd = -1;
  if (::close(closing) != 0) return fail("close", errno);

  if (faulted(WriteStep::Rename)) return fail("replace", EIO);
  if (std::rename(temp.c_str(), path.c_str()) != 0) return fail("replace", errno);

  // Make the rename itself durable; a failure here cannot undo it, so it is not reported.
  if (const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }

  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    Memo& m = memo_[file];
    m.device = st.st_dev;
    m.inode = st.st_ino;
    m.size = st.st_size;
    m.modifiedNs = ModifiedNs(st);
    m.doc = std::move(doc);
    m.warnedUnreadable = false;
  } else {
    memo_.erase(file);
  }
  return true;
}

bool KeyValueStore::Modify(std::string_view file, const std::function<bool(json&)>& change) {
  if (!CheckName(file)) return false;
  const std::string name(file);
  ReadResult current = Read(name);
  if (current.status == ReadStatus::Unreadable) {
    Log("key-value files: not changing " + (folder_ / name).string() + ": it exists but cannot be read");
    return false;
  }
  json next = *current.doc;
  if (!change(next)) return true;
  // A value the game cannot read as what it writes there was put in by hand (or by another
  // version): what the person wrote is kept in a copy before the write replaces it, as for a
  // damaged file.
  // One copy per edit: a value already in the copy last kept of this file is not copied again.
  const std::shared_ptr<const json>& kept = keptAside_[name];
  for (const auto& [key, old] : current.doc->items()) {
    auto now = next.find(key);
    if (now == next.end() || *now == old || !Displaces(*current.doc, key, *now)) continue;
    if (kept) {
      auto was = kept->find(key);
      if (was != kept->end() && was->type() == old.type() && *was == old) continue;
    }
    const std::string why = "\"" + key + "\" holds a value the game cannot read as what it stores there";
    if (!KeepCopyAside(folder_, name, why)) return false;
    keptAside_[name] = current.doc;
    break;
  }
  return WriteAtomically(name, std::make_shared<const json>(std::move(next)));
}

bool KeyValueStore::SaveInt(std::string_view file, std::string_view key, int value) {
  return Modify(file, [&](json& doc) { return Put(doc, key, ToJson(value)); });
}
bool KeyValueStore::SaveBool(std::string_view file, std::string_view key, bool value) {
  return Modify(file, [&](json& doc) { return Put(doc, key, ToJson(value)); });
}
bool KeyValueStore::SaveFloat(std::string_view file, std::string_view key, float value) {
  return Modify(file, [&](json& doc) { return Put(doc, key, ToJson(value)); });
}
bool KeyValueStore::SaveText(std::string_view file, std::string_view key, std::string_view value) {
  return Modify(file, [&](json& doc) { return Put(doc, key, json(std::string(value))); });
}

template <class T>
std::optional<T> KeyValueStore::Find(std::string_view file, std::string_view key) const {
  if (!CheckName(file)) return std::nullopt;
  return ValueAs<T>(*Read(std::string(file)).doc, key);
}
template std::optional<int> KeyValueStore::Find<int>(std::string_view, std::string_view) const;
template std::optional<bool> KeyValueStore::Find<bool>(std::string_view, std::string_view) const;
template std::optional<float> KeyValueStore::Find<float>(std::string_view, std::string_view) const;
template std::optional<std::string> KeyValueStore::Find<std::string>(std::string_view,
                                                                      std::string_view) const;

std::string KeyValueStore::LoadText(std::string_view file, std::string_view key,
                                    std::string_view fallback) const {
  auto v = Find<std::string>(file, key);
  return v ? std::move(*v) : std::string(fallback);
}

bool KeyValueStore::KeyExists(std::string_view file, std::string_view key) const {
  if (!CheckName(file)) return false;
  return Read(std::string(file)).doc->contains(key);
}

bool KeyValueStore::DeleteKey(std::string_view file, std::string_view key) {
  return Modify(file, [&](json& doc) {
    auto it = doc.find(key);
    if (it == doc.end()) return false;
    doc.erase(it);
    return true;
  });
}

bool KeyValueStore::DeleteFile(std::string_view file) {
  if (!CheckName(file)) return false;
  const std::string name(file);
  memo_.erase(name);
  const std::filesystem::path path = folder_ / name;
  if (::unlink(path.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR) {
    Log("key-value files: could not delete " + path.string() + " (" + ErrorText(errno) + ")");
    return false;
  }
  return true;
}

bool KeyValueStore::FileExists(std::string_view file) const {
  if (!CheckName(file)) return false;
  // Reading first sets a damaged file aside, so a slot that cannot be loaded is not offered.
  const std::string name(file);
  if (Read(name).status == ReadStatus::Unreadable) return true;  // there, though we cannot read it
  struct stat st {};
  return ::stat((folder_ / name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

KeyValueCache KeyValueStore::Cache(std::string_view file) const {
  if (!CheckName(file)) return KeyValueCache();
  return KeyValueCache(Read(std::string(file)).doc);
}

// ---- Replacing a whole file from a batch ----

bool KeyValueBatch::CommitReplacingFile() {
  if (!store_->CheckName(file_)) return false;
  if (store_->Read(file_).status == KeyValueStore::ReadStatus::Unreadable) {
    Log("key-value files: not replacing " + (store_->folder_ / file_).string() + ": it exists but cannot be read");
    return false;
  }
  json doc = json::object();
  for (auto& [key, value] : pending_)
    std::visit([&, &k = key](const auto& v) { doc[k] = ToJson(v); }, value);
  if (!store_->WriteAtomically(file_, std::make_shared<const json>(std::move(doc)))) return false;
  pending_.clear();
  return true;
}

}  // namespace fern
