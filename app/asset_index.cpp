/*
 * Turns the two text indexes of an asset folder into one AssetIndex, or into an error message at
 * the first fault. each_line splits the text into words and hands them with their line number to a
 * parser's lambda, which checks the fields before it adds anything to the index. read_asset_index
 * runs both parsers and then looks for the listed files on disk, so a faulty line in either index
 * is reported before a missing sound or picture. missing_assets works the other way round: it
 * takes a finished index and lists the wanted names that it lacks.
 */
#include "app/asset_index.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <unordered_set>

#include "app/echo.h"
#include "app/text_file.h"

namespace dk::app {

namespace fs = std::filesystem;

namespace {

// The words of every line that is not blank or a comment, with its line number, one line at a
// time.
template <class Fn>
bool each_line(std::string_view text, Fn&& fn) {
  // Skipped lines are counted too, so that the number matches the one an editor shows: in "a
  // 1\n\nb 2" the second call of fn gets 3.
  int n = 0;
  std::size_t at = 0;
  // The words are views into text and the vector is refilled for each line, so fn has to copy what
  // it keeps.
  std::vector<std::string_view> words;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    // After a last line without a newline this is text.size() + 1, which ends the loop just as
    // well.
    at = end + 1;
    ++n;
    words.clear();
    for (std::size_t i = 0; i < line.size();) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
      std::size_t j = i;
      while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
      if (j > i) words.push_back(line.substr(i, j - i));
      i = j;
    }
    if (words.empty() || words[0][0] == '#') continue;
    if (!fn(n, words)) return false;
  }
  return true;
}

// Asset names become file names: no folders, nothing hidden, no control characters.
bool plain_name(std::string_view s) {
  if (s.empty() || s[0] == '.') return false;
  // Without the cast a byte of 0x80 or more would be negative where char is signed, and UTF-8
  // names would be refused as control characters.
  for (const char c : s)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return true;
}

bool whole(std::string_view s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars stops at the first character it cannot use, so the end is compared too: "12px"
  // stops at the p and is refused. A number too large for an int sets ec.
  return ec == std::errc() && p == s.data() + s.size();
}

bool finite(std::string_view s, double& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars reads "inf" and "nan" as numbers, hence isfinite.
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

std::string where(const std::string& file, int line) {
  return echo_text(file) + " line " + std::to_string(line) + ": ";
}

// Remembers the line of each name, to refuse a second one.
class FirstLines {
 public:
  bool add(std::string_view name, int line, const std::string& file, std::string& error) {
    auto [it, fresh] = lines_.emplace(std::string(name), line);
    if (!fresh)
      error = where(file, line) + echo_text(name) + " is listed twice (first on line " + std::to_string(it->second) + ")";
    return fresh;
  }

 private:
  std::unordered_map<std::string, int> lines_;
};

bool is_file(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

}  // namespace

// On failure the lines before the faulty one stay in idx, so the caller has to drop it, as
// read_asset_index does.
bool parse_sound_index(std::string_view text, const std::string& file, AssetIndex& idx, std::string& error) {
  FirstLines seen;
  return each_line(text, [&](int n, const std::vector<std::string_view>& w) {
    double seconds = 0;
    if (w.size() != 2 || !plain_name(w[0]) || !finite(w[1], seconds)) {
      error = where(file, n) + "expected: name, length in seconds";
      return false;
    }
    // finite has already refused NaN, which would slip through both of these comparisons.
    if (seconds < 0 || seconds > kMaxSoundSeconds) {
      error = where(file, n) + "a length is 0 to " + std::to_string(static_cast<int>(kMaxSoundSeconds)) + " seconds";
      return false;
    }
    if (!seen.add(w[0], n, file, error)) return false;
    idx.sounds.emplace_back(w[0]);
    idx.sound_seconds.emplace(std::string(w[0]), seconds);
    return true;
  });
}

bool parse_sprite_index(std::string_view text, const std::string& file, AssetIndex& idx, std::string& error) {
  FirstLines seen;
  return each_line(text, [&](int n, const std::vector<std::string_view>& w) {
    SpriteInfo info;
    const bool ok = w.size() == 6 && plain_name(w[0]) && whole(w[1], info.w) && whole(w[2], info.h) &&
                    whole(w[3], info.frames) && finite(w[4], info.ox) && finite(w[5], info.oy);
    if (!ok) {
      error = where(file, n) + "expected: name, frame width, frame height, frames, origin x, origin y";
      return false;
    }
    // The frames lie side by side in one sheet: its size is checked in 64 bits, before anything
    // multiplies them in an int.
    const long long sheet_w = static_cast<long long>(info.w) * info.frames;
    // Each factor is tested by itself because two negative ones give a positive product: -4 times
    // -4 is 16. Of frames 200 wide, 81 fit (16200) and 82 do not (16400 is above 16384).
    if (info.w <= 0 || info.h <= 0 || info.frames <= 0 || sheet_w > kMaxSheetSide || info.h > kMaxSheetSide) {
      const std::string side = std::to_string(kMaxSheetSide);
      error = where(file, n) + "a picture sheet (frame width times frames, by frame height) is 1 x 1 to " + side +
              " x " + side;
      return false;
    }
    if (std::abs(info.ox) > kMaxSheetSide || std::abs(info.oy) > kMaxSheetSide) {
      error = where(file, n) + "an origin is -" + std::to_string(kMaxSheetSide) + " to " +
              std::to_string(kMaxSheetSide);
      return false;
    }
    if (!seen.add(w[0], n, file, error)) return false;
    idx.sprites.emplace_back(std::string(w[0]), info);
    return true;
  });
}

std::optional<AssetIndex> read_asset_index(const fs::path& dir, std::string& error) {
  AssetIndex idx;
  idx.dir = dir;
  const fs::path sounds = dir / "sounds.txt";
  const fs::path sprites = dir / "sprites.txt";
  std::string text;
  auto read = [&](const fs::path& file) {
    std::error_code ec;
    // symlink_status does not follow a link, so a link without a target is not called missing here
    // but goes on to read_text_file.
    if (fs::exists(fs::symlink_status(file, ec))) return read_text_file(file, kMaxIndexBytes, text, error);
    error = "missing asset index " + echo_text(file.string());
    return false;
  };
  if (!read(sounds) || !parse_sound_index(text, sounds.string(), idx, error)) return std::nullopt;
  // text is used again for the second index; the parser copied the names into strings of their
  // own, so nothing in idx points into it.
  if (!read(sprites) || !parse_sprite_index(text, sprites.string(), idx, error)) return std::nullopt;
  for (const std::string& name : idx.sounds) {
    if (!is_file(idx.sound_file(name))) {
      error = "missing sound " + echo_text(name) + ": no file " + echo_text(idx.sound_file(name).string());
      return std::nullopt;
    }
  }
  for (const auto& [name, info] : idx.sprites) {
    if (!is_file(idx.sprite_file(name))) {
      error = "missing picture " + echo_text(name) + ": no file " + echo_text(idx.sprite_file(name).string());
      return std::nullopt;
    }
  }
  return idx;
}

std::string missing_assets(const AssetIndex& idx, const std::vector<std::string>& sounds,
                           const std::vector<std::string>& sprites) {
  std::unordered_set<std::string> have_sprites;
  for (const auto& [name, info] : idx.sprites) have_sprites.insert(name);
  std::string out;
  auto list = [&](const char* what, const std::vector<std::string>& names, auto&& has) {
    constexpr std::size_t kNamed = 12;  // the rest are counted
    std::vector<std::string> missing;
    std::unordered_set<std::string> once;
    for (const std::string& n : names)
      if (!has(n) && once.insert(n).second) missing.push_back(n);
    if (missing.empty()) return;
    if (!out.empty()) out += "; ";
    out += what;
    for (std::size_t i = 0; i < missing.size() && i < kNamed; ++i) out += (i ? ", " : " ") + missing[i];
    // With 14 names missing, 12 are written out and " and 2 more" follows; sounds and pictures are
    // counted separately.
    if (missing.size() > kNamed) out += " and " + std::to_string(missing.size() - kNamed) + " more";
  };
  list("sounds", sounds, [&](const std::string& n) { return idx.sound_seconds.count(n) != 0; });
  list("pictures", sprites, [&](const std::string& n) { return have_sprites.count(n) != 0; });
  return out;
}

}  // namespace dk::app
