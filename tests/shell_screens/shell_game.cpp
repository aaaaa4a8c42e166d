#include "tests/shell_screens/shell_game.h"

#include <gtest/gtest.h>

namespace dk::test {

namespace {

void provide_sprites(World& w) {
  if (w.sprites().size() > 0) return;  // the catalogue has them, strict checks are on
  struct S {
    const char* name;
    int w, h, frames;
    bool centred;
  };
  static const S kSprites[] = {
      {"cikis_ac", 44, 44, 1, false},      {"powder", 44, 44, 1, false},        {"o_yardim_iste", 44, 44, 1, false},
      {"o_ilitism", 44, 44, 1, false},     {"o_youtb", 44, 44, 1, false},       {"faceye", 44, 44, 1, false},
      {"webe", 44, 44, 1, false},          {"ops_geri", 44, 44, 1, false},      {"oo_geriy", 44, 44, 1, false},
      {"kotrols", 480, 200, 1, false},     {"o_welco", 300, 60, 4, false},      {"o_devam_tr", 300, 40, 1, false},
      {"o_tanits", 600, 360, 1, false},    {"o_gerisa", 44, 44, 1, false},      {"o_gerisa2", 44, 44, 1, false},
      {"baglanti_yok", 560, 160, 1, false}, {"o_gosmek", 400, 100, 1, false},   {"o_arka_kuslar", 800, 480, 1, false},
      {"piano_tr", 420, 70, 1, true},      {"piano_ing", 420, 70, 1, true},     {"o_kus", 120, 90, 1, true},
      {"indir_tr", 180, 56, 1, true},      {"indir_ing", 180, 56, 1, true},     {"hayir_tr", 140, 44, 1, true},
      {"hayir_ing", 140, 44, 1, true},     {"org_tr", 300, 60, 1, true},        {"org_ing", 300, 60, 1, true},
      {"hadi_tr", 260, 40, 1, true},       {"hadi_ing", 260, 40, 1, true},      {"ucretsiz_tr", 220, 36, 1, true},
      {"ucretsiz_ing", 220, 36, 1, true},  {"oyna_tr", 260, 48, 1, true},       {"oyna_ing", 260, 48, 1, true},
      {"o_yuv", 56, 56, 1, true},
  };
  for (const S& s : kSprites)
    w.sprites().add(s.name, {s.w, s.h, s.frames, s.centred ? s.w / 2.0 : 0, s.centred ? s.h / 2.0 : 0});
}

}  // namespace

ShellGame::ShellGame(GameOptions options) : Game(std::move(options)) { provide_sprites(w()); }

void ShellGame::start_with(std::vector<Placement> placements) {
  static int n = 0;
  const std::string name = "test_screen_" + std::to_string(n++);
  for (const Placement& p : placements) w().type(p.type);  // only registered types
  w().add_room({name, std::move(placements), nullptr});
  w().start(name);
}

void ShellGame::run_to(long n) {
  ASSERT_GE(n, w().frame());
  frames(static_cast<int>(n - w().frame()));
}

void ShellGame::down_on(const std::string& type, int id) {
  const Point p = centre(type);
  down(id, p.x, p.y);
}

std::vector<std::string> ShellGame::rooms() {
  std::vector<std::string> out;
  for (const auto& e : trace().of("room")) out.push_back(e.name);
  return out;
}

double ShellGame::white_alpha() {
  double a = -1;
  for (const auto& c : platform().renderer().cmds())
    if (c.kind == RecordingRenderer::Cmd::Rect && c.color == kWhite && c.x == 0 && c.y == 0 && c.x2 == kScreenW &&
        c.y2 == kScreenH)
      a = c.alpha;
  return a;
}

long ShellGame::index_of(const std::string& kind, const std::string& name) {
  const auto& ev = trace().events();
  for (std::size_t i = 0; i < ev.size(); ++i)
    if (ev[i].kind == kind && (name.empty() || ev[i].name == name)) return static_cast<long>(i);
  return -1;
}

}  // namespace dk::test
