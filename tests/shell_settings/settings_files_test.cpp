#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <fstream>
#include <functional>

#include "tests/shell_settings/shell_fixture.h"
#include "tests/support/as_nobody.h"

namespace dk::test {
namespace {

const std::vector<Place> kLoaders{{"arkaplans", 0, 0}, {"goster_ayar", 0, 0}};

TEST(SettingsFiles, FirstRunLoadsZeroAndWritesNothing) {
  ShellGame g;
  g.g().renk = 4;  // whatever was in memory before the screen starts is replaced
  g.g().yok = 1;
  g.screen(kLoaders);
  g.frames(10);
  EXPECT_EQ(g.g().renk, 0);
  EXPECT_EQ(g.g().yok, 0);
  EXPECT_FALSE(g.read("Settings.ini"));
  EXPECT_FALSE(g.read("Settingsx.ini"));
  EXPECT_TRUE(g.trace().of("save").empty());
}

// What a settings file holds, and the number it loads as. Anything that is not a number under
// "Score" / "Score2" loads as 0; any finite number loads as it is.
struct LoadCase {
  const char* what;
  std::optional<std::string> text;  // nullopt: no file
  double value;
};

const LoadCase kLoadCases[] = {
    {"missing", std::nullopt, 0},
    {"empty", "", 0},
    {"whole", "[Score]\nScore2=5\n", 5},
    {"real number", "[Score]\nScore2=2.5\n", 2.5},
    {"written with a point", "[Score]\nScore2=5.000000\n", 5},
    {"spaces around", "[Score]\nScore2 =  3  \n", 3},
    {"windows line ends", "[Score]\r\nScore2=6\r\n", 6},
    {"beside other keys", "[Other]\nScore2=1\n[Score]\nScore1=3\nScore2=4\n", 4},
    {"out of range", "[Score]\nScore2=9\n", 9},
    {"negative", "[Score]\nScore2=-3\n", -3},
    {"huge", "[Score]\nScore2=1e300\n", 1e300},
    {"too big for a number", "[Score]\nScore2=1e999\n", 0},
    {"infinite", "[Score]\nScore2=inf\n", 0},
    {"not a number at all", "[Score]\nScore2=nan\n", 0},
    {"a word", "[Score]\nScore2=mor\n", 0},
    {"number then text", "[Score]\nScore2=5abc\n", 0},
    {"no value", "[Score]\nScore2=\n", 0},
    {"truncated key", "[Score]\nScor", 0},
    {"truncated section", "[Sco", 0},
    {"wrong section", "[Skor]\nScore2=5\n", 0},
    {"no section", "Score2=5\n", 0},
    {"not INI", "hello, this is not a settings file", 0},
    {"binary", std::string("\x00\xff\xfe[Score]\x00Score2=\x01\x02", 18), 0},
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.what; }

class SettingsLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(SettingsLoad, BothFilesLoadTheSameWay) {
  const LoadCase& c = GetParam();
  ShellGame g;
  if (c.text) {
    g.write("Settings.ini", *c.text);
    g.write("Settingsx.ini", *c.text);
  }
  g.g().renk = 7;
  g.g().yok = 7;
  g.screen(kLoaders);
  g.frames(1);
  EXPECT_EQ(g.g().renk, c.value) << c.what;
  EXPECT_EQ(g.g().yok, c.value) << c.what;
  // Loading never writes, not even to repair a bad file.
  EXPECT_TRUE(g.trace().of("save").empty());
  if (c.text) {
    EXPECT_EQ(g.read("Settings.ini"), *c.text);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsLoad, ::testing::ValuesIn(kLoadCases),
                         [](const ::testing::TestParamInfo<LoadCase>& info) {
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

TEST(SettingsFiles, DontShowAgainStoresOneAtTheFirstHeldFrame) {
  TempDir dir;
  {
    ShellGame g(ShellGame::quiet(dir.path));
    g.write("Settings.ini", "[Score]\nScore2=3\n");
    g.screen({{"o_daha_gosterme", 600, 360}});
    const Point p = g.centre("o_daha_gosterme");
    g.down(0, p.x, p.y);
    g.frames(1);
    EXPECT_EQ(g.g().yok, 1);
    EXPECT_EQ(stored(dir.path, "Settingsx.ini"), 1);
    EXPECT_EQ(g.w().count("o_daha_gosterme"), 1);  // still there until the release
    g.frames(2);                                      // held on: stored again every frame
    EXPECT_EQ(g.saves("Settingsx.ini").size(), 3u);
    g.up(0);
    g.frames(1);
    EXPECT_EQ(g.w().count("o_daha_gosterme"), 0);
    EXPECT_EQ(g.read("Settings.ini"), "[Score]\nScore2=3\n");  // the other file is left alone
    EXPECT_TRUE(g.saves("Settings.ini").empty());
  }
  // The next run loads the flag.
  ShellGame g(ShellGame::quiet(dir.path));
  g.screen(kLoaders);
  EXPECT_EQ(g.g().yok, 1);
  EXPECT_EQ(g.g().renk, 3);
}

TEST(SettingsFiles, SavelikSavesTheFlagAsItStandsOnce) {
  for (double flag : {0.0, 1.0}) {
    ShellGame g;
    g.write("Settingsx.ini", "[Score]\nScore2=8\n");
    g.screen({{"savelik", 100, 100, "tus_kapa"}});
    g.g().yok = flag;
    g.hold("savelik", 5);
    EXPECT_EQ(g.saves("Settingsx.ini").size(), 1u) << flag;
    EXPECT_EQ(stored(g.data_dir(), "Settingsx.ini"), flag);
    EXPECT_EQ(g.all("savelik").size(), 0u);
    // A second touch on its place finds nothing.
    g.g().yok = 5;
    g.tap(120, 120);
    EXPECT_EQ(stored(g.data_dir(), "Settingsx.ini"), flag);
    EXPECT_FALSE(g.read("Settings.ini"));
  }
}

// Both files use the same section and key; each save writes its own file only.
TEST(SettingsFiles, EachSaveLeavesTheOtherFileAsItWas) {
  const std::string theme = "; chosen by hand\n[Score]\nScore2=3\n";
  const std::string flag = "[Score]\nScore2=0\n";
  ShellGame g;
  g.write("Settings.ini", theme);
  g.write("Settingsx.ini", flag);
  g.screen({{"arkaplans", 0, 0}, {"goster_ayar", 0, 0}, {"o_kelsu_logo", 700, 4}, {"savelik", 100, 100, "tus_kapa"}});
  g.g().renk = 6;
  g.tap("o_kelsu_logo");
  EXPECT_EQ(stored(g.data_dir(), "Settings.ini"), 6);
  EXPECT_EQ(g.read("Settingsx.ini"), flag);
  const auto theme_after = g.read("Settings.ini");
  g.g().yok = 1;
  g.tap("savelik");
  EXPECT_EQ(stored(g.data_dir(), "Settingsx.ini"), 1);
  EXPECT_EQ(g.read("Settings.ini"), theme_after);
}

// A folder that cannot even be made: every save fails, the values stay in memory, and nothing
// stops or breaks.
TEST(SettingsFiles, UnwritableFolderKeepsValuesInMemory) {
  TempDir dir;
  std::ofstream(dir.path / "plain-file") << "x";
  ShellGame g(ShellGame::quiet(dir.path / "plain-file" / "dokun"));
  g.screen({{"arkaplans", 0, 0}, {"goster_ayar", 0, 0}, {"o_daha_gosterme", 600, 360}});
  g.tap("o_daha_gosterme");
  EXPECT_EQ(g.g().yok, 1);
  const auto saves = g.saves("Settingsx.ini");
  ASSERT_FALSE(saves.empty());
  for (const auto& s : saves) EXPECT_FALSE(s.ok);
  EXPECT_FALSE(std::filesystem::exists(dir.path / "plain-file" / "dokun"));
}

// Runs `fn` while no file may grow (as if the disk were full or the folder read-only; this holds
// for every user), then lifts the limit.
template <class F>
void with_no_room_to_write(F fn) {
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit none = old;
  none.rlim_cur = 0;
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &none);
  fn();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, old_handler);
}

TEST(SettingsFiles, FailedSaveLeavesOldFileWholeAndTheNextSaveWritesAgain) {
  ShellGame g;
  const std::string old_text = "[Score]\nScore2=3\n";
  g.write("Settings.ini", old_text);
  g.screen({{"arkaplans", 0, 0}, {"o_mor_kapali", 300, 100}, {"o_geriy_kapali", 300, 200},
            {"o_ayarlar", 300, 300}});
  ASSERT_EQ(g.g().renk, 3);
  g.tap("o_ayarlar");
  g.tap("o_mor");
  with_no_room_to_write([&] { g.tap("o_geriy"); });
  EXPECT_EQ(g.g().renk, 5);
  EXPECT_EQ(g.read("Settings.ini"), old_text);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(g.data_dir())) ++files;
  EXPECT_EQ(files, 1u) << "no temporary file is left behind";
  auto saves = g.saves("Settings.ini");
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_FALSE(saves[0].ok);

  // Once there is room again, the next save writes the value kept in memory.
  g.screen({{"o_kelsu_logo", 700, 10}});
  g.tap("o_kelsu_logo");
  EXPECT_EQ(stored(g.data_dir(), "Settings.ini"), 5);
  saves = g.saves("Settings.ini");
  ASSERT_EQ(saves.size(), 2u);
  EXPECT_TRUE(saves[1].ok);
}

// The game from its first screen on a folder whose theme file is there but cannot be read: entering
// room0 (which saves the theme) and choosing a theme on the colour page leave the file as it was;
// the game plays on with the values in memory, and one warning names the file.
TEST(SettingsFiles, AThemeFileThatCannotBeReadIsNeverOverwritten) {
  const std::string theme6 = "[Score]\nScore2=6\n";
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    bool as_nobody;
  };
  const Case cases[] = {
      {"larger than a settings file",
       [&](const std::filesystem::path& f) { std::ofstream(f) << theme6 << '#' << std::string(70 * 1024, 'x') << '\n'; },
       false},
      // Another user's file, mode 600 (without root's rights, the owner's own file of mode 000).
      {"no right to read it",
       [&](const std::filesystem::path& f) {
         std::ofstream(f) << theme6;
         namespace fs = std::filesystem;
         fs::permissions(f, ::geteuid() == 0 ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::none);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::filesystem::permissions(dir.path, std::filesystem::perms::all);  // any user may save here
    const auto file = dir.path / "Settings.ini";
    c.make(file);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    ::testing::internal::CaptureStderr();
    {
      std::optional<AsNobody> nobody;
      if (c.as_nobody) nobody.emplace();
      GameOptions o;
      o.data_dir = dir.path;
      ShellGame g(o);
      g.frames(2);
      g.tap(400, 240);
      g.frames(3);
      ASSERT_EQ(g.w().current_room(), "room0");
      EXPECT_EQ(g.g().renk, 0);
      g.tap("o_ayarlar");
      g.tap("o_mor");
      g.tap("o_geriy");
      EXPECT_EQ(g.g().renk, 5) << "the theme chosen holds in memory";
      const auto saves = g.saves("Settings.ini");
      ASSERT_GE(saves.size(), 2u);
      for (const auto& s : saves) EXPECT_FALSE(s.ok);
      EXPECT_EQ(saves.back().value, 5);
    }
    const std::string warned = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(warned.begin(), warned.end(), '\n'), 1) << warned;
    EXPECT_NE(warned.find(file.string()), std::string::npos) << warned;
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_mtime, before.st_mtime);
    EXPECT_EQ(after.st_mode, before.st_mode);
    if (::geteuid() == 0 || !c.as_nobody) {  // the owner of a file of mode 000 cannot look
      std::ifstream in(file);
      std::string first(theme6.size(), '\0');
      in.read(first.data(), static_cast<std::streamsize>(first.size()));
      EXPECT_EQ(first, theme6) << "still theme 6";
    }
  }
}

}  // namespace
}  // namespace dk::test
