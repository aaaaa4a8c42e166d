#include "tests/shell_settings/shell_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <unistd.h>

namespace dk::test {

namespace {

struct Size {
  const char* name;
  int w, h, frames = 1;
  bool centred = false;
};

// Picture sizes of the screen plan.
const std::vector<Size> kPlanSizes{
    // theme skins
    {"arkaplan", 800, 480}, {"kirmizi_arka", 800, 480}, {"sari_arka", 800, 480}, {"yesil_arka", 800, 480},
    {"mavi_arka", 800, 480}, {"mor_arka", 800, 480}, {"pembe_arka", 800, 480}, {"yavru_arka", 800, 480},
    {"red_shine", 40, 44}, {"zumrut", 40, 44}, {"hurda", 40, 44}, {"tahta_ko", 40, 44}, {"okyanus", 40, 44},
    {"silverz", 40, 44}, {"log_altin", 40, 44}, {"tus_kara", 800, 127}, {"eski_tuslar", 800, 127},
    {"tus_tahta", 800, 127}, {"tus_kir", 800, 127}, {"tus_meta", 800, 127}, {"tus_altin_kapali", 800, 127},
    {"yesil_sayilar", 216, 84}, {"eski_sayilar", 216, 84}, {"tahta_sayilar", 216, 84}, {"kir_sayilar", 216, 84},
    {"metal_sayilar", 216, 84}, {"atlin_sayilar", 216, 84}, {"yesil_teker", 40, 40, 1, true},
    {"pasli", 40, 40, 1, true}, {"tahta_yuv", 40, 40, 1, true}, {"kirmizi_teker", 40, 40, 1, true},
    {"metal_teker", 40, 40, 1, true}, {"teker_renk", 40, 40, 1, true}, {"cam_parlaklik", 40, 48},
    {"cam_parlaklik2", 40, 48}, {"eski_cam", 150, 48}, {"lamba", 16, 16}, {"kenar", 128, 56},
    // settings panel
    {"o_ekran_arka", 128, 176}, {"o_face", 40, 40}, {"o_web", 40, 40}, {"o_ayarlar", 40, 40},
    {"o_cikis_tusu", 40, 40}, {"o_acik_ietsim", 40, 40, 4}, {"o_kirmizi", 40, 40}, {"o_sari", 40, 40},
    {"o_yesil", 40, 40}, {"o_mavi", 40, 40}, {"o_mor", 40, 40}, {"o_pembe", 40, 40}, {"o_yavruagzi", 40, 40},
    {"o_geriy", 40, 40}, {"kelsu_logo", 48, 44}, {"kelsu_logo_2", 48, 44}, {"redist_acik", 44, 44},
    {"redist_kapali", 44, 44},
    // tutorial
    {"tan1", 200, 56}, {"o_tan2", 200, 56}, {"o_tan3", 350, 125}, {"o_tan4", 125, 56}, {"o_tan5", 200, 56},
    {"o_tan6", 200, 56}, {"o_tekrarla", 120, 40}, {"o_daha_gosterme", 160, 40}, {"o_teker_bilgi", 240, 48},
    {"o_teker_bilgi2", 240, 48}, {"ipucu_1", 240, 48}, {"ipucu_2", 240, 48}, {"ipucu_3", 240, 48},
    {"ipucu_4", 240, 48}, {"ipucu_5", 240, 48}, {"ipucu_6", 240, 48}, {"ipucu_7", 240, 48}, {"ipucu_8", 240, 48},
    {"barmakla", 40, 40, 2}, {"o_tker_eli", 40, 40}, {"tus_aca", 40, 40}, {"tus_aca_acik", 40, 40},
    {"tus_kapa", 40, 40}, {"tus_kapa_isik", 40, 40}, {"o_notal", 100, 24}, {"diyez_isik", 40, 40},
    // decorations
    {"o_ef1", 24, 24}, {"o_ef3", 24, 24}, {"o_efekt1", 40, 24}, {"buu", 24, 24}, {"o_cd", 32, 32, 4},
    {"o_ekran2", 150, 48}, {"o_ekran_isik", 150, 48}, {"o_pirilti_1", 12, 12}, {"o_pirilti_2", 12, 12},
    {"o_pirilti1", 12, 12}, {"o_pirilti3", 12, 12}, {"o_pirilti4", 12, 12}, {"object23", 48, 48, 1, true},
    {"tek_2", 48, 48, 1, true}, {"object30", 48, 48, 1, true}, {"yazilar2", 300, 40}, {"reklamis", 120, 48},
    {"o_gosmek", 400, 100},
    // pictures of other parts that the shell's objects meet
    {"bbanka", 40, 40}, {"bbb_kapali", 40, 40}, {"bx", 40, 40}, {"varvar1", 40, 40, 4},
    {"varvaracik", 40, 40, 4}, {"bank_csi", 128, 56}, {"a_bank_a", 220, 48}, {"a_bank_b", 220, 48},
    {"kenar_yatay", 800, 4}, {"kenar_dikey", 4, 480},
};

void add_plan_sizes(World& w) {
  for (const Size& s : kPlanSizes) {
    if (w.sprites().has(s.name)) continue;
    SpriteInfo info;
    info.w = s.w;
    info.h = s.h;
    info.frames = s.frames;
    if (s.centred) {
      info.ox = s.w / 2.0;
      info.oy = s.h / 2.0;
    }
    w.sprites().add(s.name, info);
  }
}

}  // namespace

GameOptions ShellGame::quiet(std::filesystem::path data_dir) {
  GameOptions o;
  o.screen = "bahln";
  o.data_dir = std::move(data_dir);
  return o;
}

ShellGame::ShellGame(GameOptions options) : Game(std::move(options)) {
  add_plan_sizes(w());
  // The paths the shell's objects follow, where the catalogue does not hold them yet; the tests
  // read their shape from the path table.
  if (!w().paths().find("yol_el")) w().paths().add("yol_el", {{0, 0}, {30, -8}, {60, 0}});
  if (!w().paths().find("yol_yazilar2")) w().paths().add("yol_yazilar2", {{0, 0}, {0, -300}});
}

void ShellGame::screen(const std::vector<Place>& places, const std::string& name) {
  Room room;
  room.name = name;
  for (const Place& p : places) {
    w().define(p.type);
    Handler code;
    if (!p.sprite.empty()) {
      const std::string sprite = p.sprite;
      code = [sprite](World&, Instance& i) {
        if (i.sprite.empty()) i.sprite = sprite;
      };
    }
    room.placements.emplace_back(p.type, p.x, p.y, code);
  }
  w().add_room(std::move(room));
  w().start(name);
}

std::vector<Instance*> ShellGame::all(const std::string& type) {
  std::vector<Instance*> out;
  for (Instance* i : w().instances())
    if (i->name() == type) out.push_back(i);
  return out;
}

Instance& ShellGame::only(const std::string& type) {
  static Instance none;
  const int n = w().count(type);
  EXPECT_EQ(n, 1) << "active instances of " << type;
  Instance* i = w().first(type);
  return i ? *i : none;
}

void ShellGame::hold(const std::string& type, int n, int id) {
  const Point p = centre(type);
  down(id, p.x, p.y);
  frames(n);
  up(id);
  frames(1);
}

std::vector<TraceRecorder::Event> ShellGame::saves(const std::string& name) {
  std::vector<TraceRecorder::Event> out;
  for (const auto& e : trace().of("save"))
    if (e.name == name) out.push_back(e);
  return out;
}

void ShellGame::write(const std::string& name, const std::string& text) const {
  std::filesystem::create_directories(data_dir());
  std::ofstream f(file(name), std::ios::binary);
  f << text;
}

std::optional<std::string> ShellGame::read(const std::string& name) const {
  std::ifstream f(file(name), std::ios::binary);
  if (!f) return std::nullopt;
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

DataDir::DataDir() {
  static int n = 0;
  path = std::filesystem::temp_directory_path() /
         ("dokun-shell-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
}

DataDir::~DataDir() {
  std::error_code ec;
  std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path, ec);
}

double stored(const std::filesystem::path& dir, const std::string& file) {
  return SettingsStore(dir).read_number(file, "Score", "Score2", -12345);
}

}  // namespace dk::test
