/*
 * Gathers the sprite rows of three tables into one list on first use, and finds them by name
 * through a map of pointers into that list.
 */
#include "assets/sprite_catalogue.h"

#include <unordered_map>

#include "assets/sprite_tables.h"

namespace dk {

const std::vector<SpriteDef>& sprite_catalogue() {
  static const std::vector<SpriteDef> all = [] {
    std::vector<SpriteDef> v;
    add_keyboard_sprites(v);
    add_rhythm_sprites(v);
    add_shell_sprites(v);
    return v;
  }();
  return all;
}

const SpriteDef* find_sprite(const std::string& name) {
  static const std::unordered_map<std::string, const SpriteDef*> index = [] {
    std::unordered_map<std::string, const SpriteDef*> m;
    // The pointers stay valid because the static list never changes once built.
    for (const SpriteDef& d : sprite_catalogue()) m.emplace(d.name, &d);
    return m;
  }();
  auto it = index.find(name);
  return it == index.end() ? nullptr : it->second;
}

}  // namespace dk
