#include "app/asset_index.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace dk::app {

namespace fs = std::filesystem;

namespace {

// The words of every line that is not blank or a comment, with its line number.
bool read_lines(const fs::path& file, std::vector<std::pair<int, std::vector<std::string>>>& out, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "missing asset index " + file.string();
    return false;
  }
  std::string text;
  int n = 0;
  while (std::getline(in, text)) {
    ++n;
    std::istringstream ws(text);
    std::vector<std::string> words;
    for (std::string w; ws >> w;) words.push_back(w);
    if (words.empty() || words[0][0] == '#') continue;
    out.emplace_back(n, std::move(words));
  }
  if (in.bad()) {
    error = "cannot read asset index " + file.string();
    return false;
  }
  return true;
}

// Asset names become file names: no folders, nothing hidden.
bool plain_name(const std::string& s) {
  return !s.empty() && s[0] != '.' && s.find('/') == std::string::npos && s.find('\\') == std::string::npos;
}

bool is_file(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

}  // namespace

std::optional<AssetIndex> read_asset_index(const fs::path& dir, std::string& error) {
  AssetIndex idx;
  idx.dir = dir;
  const fs::path sounds = dir / "sounds.txt";
  const fs::path sprites = dir / "sprites.txt";
  std::vector<std::pair<int, std::vector<std::string>>> lines;
  if (!read_lines(sounds, lines, error)) return std::nullopt;
  for (const auto& [n, w] : lines) {
    if (!plain_name(w[0])) {
      error = sounds.string() + " line " + std::to_string(n) + ": not a sound name: " + w[0];
      return std::nullopt;
    }
    if (!is_file(idx.sound_file(w[0]))) {
      error = "missing sound " + idx.sound_file(w[0]).string();
      return std::nullopt;
    }
    idx.sounds.push_back(w[0]);
  }
  lines.clear();
  if (!read_lines(sprites, lines, error)) return std::nullopt;
  for (const auto& [n, w] : lines) {
    SpriteInfo info;
    bool ok = w.size() == 6 && plain_name(w[0]);
    try {
      if (ok) {
        std::size_t used = 0;
        auto whole = [&](const std::string& s) {
          const int v = std::stoi(s, &used);
          ok = ok && used == s.size();
          return v;
        };
        auto real = [&](const std::string& s) {
          const double v = std::stod(s, &used);
          ok = ok && used == s.size();
          return v;
        };
        info.w = whole(w[1]);
        info.h = whole(w[2]);
        info.frames = whole(w[3]);
        info.ox = real(w[4]);
        info.oy = real(w[5]);
        ok = ok && info.w > 0 && info.h > 0 && info.frames > 0;
      }
    } catch (const std::exception&) {
      ok = false;
    }
    if (!ok) {
      error = sprites.string() + " line " + std::to_string(n) +
              ": expected: name, frame width, frame height, frames, origin x, origin y";
      return std::nullopt;
    }
    if (!is_file(idx.sprite_file(w[0]))) {
      error = "missing picture " + idx.sprite_file(w[0]).string();
      return std::nullopt;
    }
    idx.sprites.emplace_back(w[0], info);
  }
  return idx;
}

}  // namespace dk::app
