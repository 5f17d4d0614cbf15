/*
 * Loads texts from the content folder and merges localization files into a dictionary the caller
 * owns. Read checks the path, opens the file and takes its bytes whole; ReadLocalization builds on
 * it, parses the JSON and touches the dictionary only once the "items" array is found. Failures
 * are logged and come back as nullopt or a status.
 */
#include "common/engine/text_resources.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "common/engine/log.h"

namespace fern {

using nlohmann::json;

namespace {

// A relative path that stays inside the content folder.
bool StaysInside(std::string_view relativePath) {
  // Judged on the text of the path alone, part by part: "a/../b" is refused although it would end
  // up inside, while "a..b" passes.
  if (relativePath.empty() || relativePath.front() == '/') return false;
  for (const auto& part : std::filesystem::path(relativePath))
    if (part == "..") return false;
  return true;
}

}  // namespace

TextResources::TextResources() : folder_(FERN_CONTENT_DIR) {}
TextResources::TextResources(std::filesystem::path contentFolder) : folder_(std::move(contentFolder)) {}

std::optional<std::string> TextResources::Read(std::string_view relativePath) const {
  if (!StaysInside(relativePath)) {
    Log("text resources: refusing \"" + std::string(relativePath) + "\": not a path inside the content folder");
    return std::nullopt;
  }
  const std::filesystem::path path = folder_ / relativePath;
  std::error_code ec;
  std::ifstream in;
  // A missing path or a folder leaves the stream closed, so the one is_open check below covers
  // them and a failed open.
  if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
  if (!in.is_open()) {
    Log("text resources: cannot find " + path.string());
    return std::nullopt;
  }
  // The extra parentheses keep this from being parsed as a function declaration.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    Log("text resources: cannot read " + path.string());
    return std::nullopt;
  }
  return text;
}

TextResources::LocalizationResult TextResources::ReadLocalization(std::string_view name,
                                                                  TextDictionary& dictionary) const {
  LocalizationResult result;
  const std::string relative = "lang/" + std::string(name) + ".json";
  // The result still says Missing here, its default, as it does when Read fails.
  if (name.empty() || name.find('/') != std::string_view::npos) {
    Log("text resources: refusing the localization name \"" + std::string(name) + "\"");
    return result;
  }
  const std::optional<std::string> text = Read(relative);
  if (!text) return result;

  // Malformed text gives a discarded value here instead of an exception.
  const json doc = json::parse(*text, nullptr, /*allow_exceptions=*/false);
  // Points into doc, which must outlive the loop below.
  const json* items = nullptr;
  if (!doc.is_discarded() && doc.is_object()) {
    auto it = doc.find("items");
    if (it != doc.end() && it->is_array()) items = &*it;
  }
  if (!items) {
    result.status = LocalizationResult::Status::Invalid;
    Log("text resources: " + (folder_ / relative).string() +
        (doc.is_discarded() ? " is not valid JSON" : " has no \"items\" array") +
        "; the texts are unchanged");
    return result;
  }

  result.status = LocalizationResult::Status::Loaded;
  for (const json& item : *items) {
    if (!item.is_object()) {
      ++result.skipped;
      continue;
    }
    const auto key = item.find("key");
    const auto value = item.find("value");
    if (key == item.end() || value == item.end() || !key->is_string() || !value->is_string()) {
      ++result.skipped;
      continue;
    }
    // Two items with one key leave one entry but raise added by 2.
    dictionary.insert_or_assign(key->get<std::string>(), value->get<std::string>());
    ++result.added;
  }
  if (result.skipped > 0)
    Log("text resources: " + (folder_ / relative).string() + ": skipped " + std::to_string(result.skipped) +
        " item(s) that are not { \"key\": text, \"value\": text }");
  return result;
}

}  // namespace fern
