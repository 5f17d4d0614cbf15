/*
 * Turns a JSON manifest into tables of sprites, by sprite id, and of clips, by name. Load reads
 * the whole text and checks the top level before it changes any member, then parses entry by entry
 * into the tables. Faults inside entries don't stop it: they gather in one Problems object that
 * ends as a single log line. The find methods return pointers into the tables, so a later Load
 * that names the same entry again changes what such a pointer shows.
 */
#include "common/engine/sprite_catalog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

#include "common/engine/log.h"

namespace fern {

using nlohmann::json;

namespace {

constexpr std::array<std::string_view, 5> kShapes{"hex", "hexOutline", "rect", "circle", "ring"};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text) {
  // One "#" plus three or four pairs of digits gives 7 or 9 characters.
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  // Alpha starts at 255, so a colour without a fourth pair is opaque: "#6FA04A" becomes 111, 160,
  // 74, 255.
  int bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i] = hi * 16 + lo;
  }
  return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// Far beyond any picture the game draws, and small enough that sizes times the pixel density stay
// ordinary numbers of pixels: a number past them (1e39 would turn into an infinite float) is refused.
constexpr double kMaxSize = 4096;           // world units a side (a full-screen backdrop is 1600)
constexpr double kMaxPivot = 100;           // a pivot may sit outside its picture, not far out
constexpr double kMaxFramesPerSecond = 1000;
constexpr double kMaxPixelsPerUnit = 1000;

// A number within -limit..limit, as a float.
std::optional<float> Bounded(const json& v, double limit) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  // The limit is tested on the double, before narrowing, so the cast below only sees values a
  // float can hold.
  if (!std::isfinite(d) || std::fabs(d) > limit) return std::nullopt;
  return static_cast<float>(d);
}

// A number above 0 (also once it is a float: 1e-50 is not) and at most `limit`.
std::optional<float> Positive(const json& v, double limit) {
  const auto f = Bounded(v, limit);
  if (!f || !(*f > 0)) return std::nullopt;
  return f;
}

std::optional<Vec2> ParsePair(const json& v, double limit) {
  if (!v.is_array() || v.size() != 2) return std::nullopt;
  const auto x = Bounded(v[0], limit), y = Bounded(v[1], limit);
  if (!x || !y) return std::nullopt;
  return Vec2(*x, *y);
}

// The manifest's text. Opened without waiting, so a pipe or a device put in its place is refused
// instead of blocking the loading for ever; only a regular file is read.
std::optional<std::string> ReadManifest(const std::filesystem::path& manifest, std::string& why) {
  const int fd = ::open(manifest.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  struct stat st {};
  // Checks the descriptor already open, not the path again, so the file tested is the one that
  // gets read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "not a regular file";
    ::close(fd);
    return std::nullopt;
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      // A signal arrived before any byte was read; this is no failure, so the read is tried again.
      if (errno == EINTR) continue;
      // The error text is taken before close, which may overwrite errno.
      why = std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    // A read may return less than a full buffer, so only the n bytes received are added; the end
    // is known by a read of 0.
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

// Collects the problems of one file so the whole file costs one log line.
struct Problems {
  int count = 0;
  std::string first;
  void Add(const std::string& what) {
    if (count++ == 0) first = what;
  }
};

// Picks the source by precedence: a usable "file", then "glyph", then "shape". A faulty field is
// noted and passed over, so an entry with a numeric "file" and a good "glyph" becomes a glyph. It
// always returns a usable SpriteInfo, with defaults where a field was absent or bad.
SpriteInfo ParseSprite(const std::string& name, const json& entry, const std::filesystem::path& folder,
                       Problems& problems) {
  SpriteInfo info;
  auto bad = [&](const std::string& what) { problems.Add("sprite \"" + name + "\": " + what); };
  if (auto it = entry.find("file"); it != entry.end()) {
    if (it->is_string() && !it->get_ref<const std::string&>().empty()) {
      info.source = SpriteInfo::Source::File;
      info.file = folder / it->get<std::string>();
    } else {
      bad("\"file\" is not a file name");
    }
  }
  if (info.source != SpriteInfo::Source::File) {
    if (auto it = entry.find("glyph"); it != entry.end()) {
      if (it->is_string()) {
        info.source = SpriteInfo::Source::Glyph;
        info.glyph = it->get<std::string>();
      } else {
        bad("\"glyph\" is not a text");
      }
    }
  }
  if (info.source == SpriteInfo::Source::Shape) {
    if (auto it = entry.find("shape"); it != entry.end()) {
      const std::string shape = it->is_string() ? it->get<std::string>() : std::string();
      bool known = false;
      for (auto s : kShapes) known = known || s == shape;
      if (known)
        info.shape = shape;
      else
        bad("unknown shape");
    }
  }
  if (auto it = entry.find("color"); it != entry.end()) {
    std::optional<Color> c = it->is_string() ? ParseColor(it->get<std::string>()) : std::nullopt;
    if (c)
      info.color = *c;
    else
      bad("\"color\" is not #RRGGBB or #RRGGBBAA");
  }
  if (auto it = entry.find("size"); it != entry.end()) {
    auto size = ParsePair(*it, kMaxSize);
    // ParsePair lets zero and negative numbers through, because pivots need them, so the sign of a
    // size is checked here.
    if (size && size->x > 0 && size->y > 0)
      info.size = *size;
    else
      bad("\"size\" is not two positive numbers up to " + std::to_string(static_cast<int>(kMaxSize)));
  }
  if (auto it = entry.find("pivot"); it != entry.end()) {
    if (auto pivot = ParsePair(*it, kMaxPivot))
      info.pivot = *pivot;
    else
      bad("\"pivot\" is not two numbers from -" + std::to_string(static_cast<int>(kMaxPivot)) + " to " +
          std::to_string(static_cast<int>(kMaxPivot)));
  }
  return info;
}

// Only "frames" decides whether there is a clip: if it is missing, empty or holds one bad name,
// the whole clip is dropped. Faults in the other fields are noted and leave the default.
std::optional<SpriteClipInfo> ParseClip(const std::string& name, const json& entry, Problems& problems) {
  // Returns nullopt so that a fatal fault can be noted and returned in one statement; the optional
  // fields below ignore the result.
  auto bad = [&](const std::string& what) {
    problems.Add("clip \"" + name + "\": " + what);
    return std::nullopt;
  };
  if (!entry.is_object()) return bad("not an object");
  SpriteClipInfo clip;
  auto frames = entry.find("frames");
  if (frames == entry.end() || !frames->is_array() || frames->empty()) return bad("no frames");
  for (const auto& f : *frames) {
    if (!f.is_string() || f.get_ref<const std::string&>().empty()) return bad("a frame is not a sprite name");
    // Named interns the name without looking in the catalog, so a frame may refer to a sprite that
    // is loaded later.
    clip.frames.push_back(Sprite::Named(f.get<std::string>()));
  }
  if (auto it = entry.find("fps"); it != entry.end()) {
    if (auto fps = Positive(*it, kMaxFramesPerSecond))
      clip.framesPerSecond = *fps;
    else
      bad("\"fps\" is not a positive number up to " + std::to_string(static_cast<int>(kMaxFramesPerSecond)));
  }
  if (auto it = entry.find("loop"); it != entry.end()) {
    if (it->is_boolean())
      clip.loop = it->get<bool>();
    else
      bad("\"loop\" is not true or false");
  }
  if (auto it = entry.find("next"); it != entry.end()) {
    if (it->is_string())
      clip.next = it->get<std::string>();
    else
      bad("\"next\" is not a clip name");
  }
  return clip;
}

}  // namespace

bool SpriteCatalog::Load(const std::filesystem::path& manifest) {
  std::string why;
  const std::optional<std::string> text = ReadManifest(manifest, why);
  if (!text) {
    Log("sprite catalog: cannot read " + manifest.string() + " (" + why + "); keeping the sprites already known");
    return false;
  }
  // With exceptions off, a syntax error gives a discarded value, which is the first thing tested
  // below.
  json doc = json::parse(*text, nullptr, /*allow_exceptions=*/false);
  // The order of the tests matters: members are looked up only once the document is known to be an
  // object, and each is indexed only after contains, since indexing a missing key would add it.
  const char* broken = nullptr;
  if (doc.is_discarded())
    broken = "not valid JSON";
  else if (!doc.is_object())
    broken = "not a JSON object";
  else if (doc.contains("sprites") && !doc["sprites"].is_object())
    broken = "\"sprites\" is not an object";
  else if (doc.contains("clips") && !doc["clips"].is_object())
    broken = "\"clips\" is not an object";
  else if (doc.contains("pixelsPerUnit") && !Positive(doc["pixelsPerUnit"], kMaxPixelsPerUnit))
    broken = "\"pixelsPerUnit\" is not a positive number up to 1000";
  // Nothing has been stored yet, so returning here leaves the catalog as it was.
  if (broken) {
    Log("sprite catalog: " + manifest.string() + " is " + broken + "; keeping the sprites already known");
    return false;
  }

  const std::filesystem::path folder = manifest.parent_path();
  Problems problems;
  // Safe to dereference, because the same check passed above.
  if (doc.contains("pixelsPerUnit")) pixelsPerUnit_ = *Positive(doc["pixelsPerUnit"], kMaxPixelsPerUnit);
  if (doc.contains("sprites")) {
    for (const auto& [name, entry] : doc["sprites"].items()) {
      // An empty name is refused because Sprite::Named would give it id -1, which means no sprite.
      if (name.empty() || !entry.is_object()) {
        problems.Add("sprite \"" + name + "\": not an object");
        continue;
      }
      // Replaces the whole entry without merging: a field the new manifest leaves out returns to
      // its default, not to its earlier value.
      sprites_[Sprite::Named(name).id()] = ParseSprite(name, entry, folder, problems);
    }
  }
  if (doc.contains("clips")) {
    // A rejected clip is not stored, so an earlier clip of the same name stays in place.
    for (const auto& [name, entry] : doc["clips"].items())
      if (auto clip = ParseClip(name, entry, problems)) clips_[name] = std::move(*clip);
  }
  if (problems.count > 0)
    Log("sprite catalog: " + manifest.string() + ": " + std::to_string(problems.count) +
        " problem(s), the first: " + problems.first);
  // True means the manifest was taken in, even if some of its entries had problems.
  return true;
}

const SpriteInfo* SpriteCatalog::Find(Sprite sprite) const {
  if (!sprite) return nullptr;
  auto it = sprites_.find(sprite.id());
  return it == sprites_.end() ? nullptr : &it->second;
}

Vec2 SpriteCatalog::SizeOf(Sprite sprite) const {
  const SpriteInfo* info = Find(sprite);
  return info ? info->size : Vec2(1, 1);
}

const SpriteClipInfo* SpriteCatalog::FindClip(std::string_view name) const {
  // The map is keyed by std::string and its default hash takes no string_view, so the lookup
  // builds a temporary string.
  auto it = clips_.find(std::string(name));
  return it == clips_.end() ? nullptr : &it->second;
}

}  // namespace fern
