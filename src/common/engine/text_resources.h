#pragma once
// TextResources: the read-only texts that ship with the game under content/ (the localization
// files in content/lang/, scene values, ...), found by a path relative to the content folder,
// e.g. "lang/localizedUI_english.json". The content folder is the one the build was configured with
// (FERN_CONTENT_DIR) unless one is given.
//
// Localization files are a JSON object whose member "items" is an array of
// { "key": "...", "value": "..." } objects. ReadLocalization adds them to one dictionary in array
// order; a key met again replaces the earlier text, so the last file loaded wins for a repeated key.
// A missing file, or one that is not valid JSON or has no "items" array, leaves the dictionary as it
// was and logs one line; an item that is not an object with text "key" and "value" is skipped (one
// log line per file names how many).
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace fern {

using TextDictionary = std::unordered_map<std::string, std::string>;

class TextResources {
 public:
  TextResources();  // the build's content folder
  explicit TextResources(std::filesystem::path contentFolder);
  const std::filesystem::path& folder() const { return folder_; }

  // The whole text of a resource; nullopt (and one log line) when it is missing or unreadable, or
  // when the path leaves the content folder.
  std::optional<std::string> Read(std::string_view relativePath) const;

  struct LocalizationResult {
    enum class Status { Loaded, Missing, Invalid };
    Status status = Status::Missing;
    std::size_t added = 0;    // items put into the dictionary (new keys and replaced ones)
    std::size_t skipped = 0;  // malformed items
    bool loaded() const { return status == Status::Loaded; }
  };
  // Reads "lang/<name>.json" (name without folder or extension, e.g. "localizedUI_english").
  LocalizationResult ReadLocalization(std::string_view name, TextDictionary& dictionary) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace fern
