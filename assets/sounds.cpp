/*
 * Translates between sound names and numbers through one table, built from the catalogue on first
 * use. A number is a position in that catalogue, so the length and loop queries turn the name into
 * a number and index the catalogue with it.
 */
#include "assets/sounds.h"

#include <stdexcept>
#include <unordered_map>

#include "assets/sound_catalogue.h"

namespace dk {

namespace {

struct Index {
  std::vector<std::string> names;
  std::unordered_map<std::string, int> numbers;
};

const Index& index() {
  static const Index idx = [] {
    Index i;
    const auto& cat = snd::catalogue();
    i.names.reserve(cat.size());
    for (const auto& e : cat) {
      // The number is taken before the name is pushed, so the first entry gets 0. A repeated name
      // would keep its first number but still fill a place in names, keeping later numbers aligned
      // with the catalogue.
      i.numbers.emplace(e.name, int(i.names.size()));
      i.names.push_back(e.name);
    }
    return i;
  }();
  return idx;
}

}  // namespace

double sound_length(const std::string& name) {
  const int n = sound_number(name);
  return n < 0 ? -1.0 : snd::catalogue()[std::size_t(n)].seconds();
}

int sound_number(const std::string& name) {
  const auto& numbers = index().numbers;
  const auto it = numbers.find(name);
  return it == numbers.end() ? -1 : it->second;
}

const std::string& sound_name(int number) {
  const auto& names = index().names;
  if (number < 0 || std::size_t(number) >= names.size())
    throw std::out_of_range("no sound number " + std::to_string(number));
  return names[std::size_t(number)];
}

int sound_count() { return int(index().names.size()); }

const std::vector<std::string>& sound_names() { return index().names; }

bool sound_loops(const std::string& name) {
  const int n = sound_number(name);
  return n >= 0 && snd::catalogue()[std::size_t(n)].loops();
}

std::string sound_file(const std::string& asset_dir, const std::string& name) {
  return asset_dir + "/sounds/" + name + ".ogg";
}

}  // namespace dk
