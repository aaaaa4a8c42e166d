// The settings files: numbers under a section and key, each access complete in itself, atomic saves.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <set>
#include <sstream>

#include "platform/settings.h"
#include "platform/trace.h"
#include "tests/platform/world_rig.h"
#include "tests/support/as_nobody.h"
#include "tests/support/files.h"

namespace dk::test {
namespace {

namespace fs = std::filesystem;

// Writes a file, making its folders first.
void spit(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  write_file(p, text);
}

class SettingsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
  }
  double read(double fallback = -7) { return store.read_number("Settings.ini", "Score", "Score2", fallback); }
  fs::path dir = fresh_folder("settings");
  SettingsStore store{dir};
};

TEST_F(SettingsTest, ReadsANumberOrTheDefault) {
  using namespace std::string_literals;
  struct Case {
    const char* what;
    std::optional<std::string> text;  // none: no file
    double expected;
  };
  const std::vector<Case> cases = {
      {"no file", std::nullopt, -7},
      {"empty file", "", -7},
      {"a whole number", "[Score]\nScore2=5\n", 5},
      {"a real number with spaces", "[Score]\nScore2 = 5.5 \n", 5.5},
      {"Windows line ends", "[Score]\r\nScore2=9\r\n", 9},
      {"negative", "[Score]\nScore2=-3\n", -3},
      {"with a plus", "[Score]\nScore2=+4\n", 4},
      {"huge but finite", "[Score]\nScore2=1e300\n", 1e300},
      {"many digits", "[Score]\nScore2=99999999999999999999\n", 1e20},
      {"too large for a number", "[Score]\nScore2=1e400\n", -7},
      {"not a number", "[Score]\nScore2=abc\n", -7},
      {"a number and more", "[Score]\nScore2=5abc\n", -7},
      {"an empty value", "[Score]\nScore2=\n", -7},
      {"not finite", "[Score]\nScore2=inf\n", -7},
      {"not a number at all", "[Score]\nScore2=nan\n", -7},
      {"another section", "[Other]\nScore2=5\n", -7},
      {"another key", "[Score]\nScore=5\n", -7},
      {"no section", "Score2=5\n", -7},
      {"not INI", "\x7f" "ELF\x01\x02\x00\x00garbage]]]=[[\n\xff\xfe"s, -7},
      {"other keys around it", "[A]\nx=1\n[Score]\ny=2\nScore2=3\nz=4\n", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    if (c.text) spit(dir / "Settings.ini", *c.text);
    EXPECT_EQ(read(), c.expected);
  }
  fs::remove_all(dir);
  EXPECT_EQ(read(0), 0) << "absent reads as the given default";
}

TEST_F(SettingsTest, WritesCreateReplaceAndKeepTheRest) {
  EXPECT_TRUE(store.write_number("Settings.ini", "Score", "Score2", 5));
  EXPECT_TRUE(fs::is_regular_file(dir / "Settings.ini")) << "the folder and file are made";
  EXPECT_EQ(read(), 5);
  EXPECT_TRUE(store.write_number("Settings.ini", "Score", "Score2", 7));
  EXPECT_EQ(read(), 7);

  // Another file with the same section and key is a value of its own.
  EXPECT_TRUE(store.write_number("Settingsx.ini", "Score", "Score2", 1));
  const std::string other = read_file(dir / "Settingsx.ini");
  EXPECT_TRUE(store.write_number("Settings.ini", "Score", "Score2", 2));
  EXPECT_EQ(read_file(dir / "Settingsx.ini"), other);
  EXPECT_EQ(store.read_number("Settingsx.ini", "Score", "Score2", 0), 1);
  EXPECT_EQ(read(), 2);

  // The file holds its one key: a save writes that key alone, whatever the old file held.
  const std::string one_key = read_file(dir / "Settings.ini");
  spit(dir / "Settings.ini", "[Keep]\nk=hello\n[Score]\nScore2=1\n" + std::string(60000, '#') + "\n");
  EXPECT_TRUE(store.write_number("Settings.ini", "Score", "Score2", 2));
  EXPECT_EQ(read_file(dir / "Settings.ini"), one_key);
  EXPECT_EQ(read_file(dir / "Settings.ini").find("hello"), std::string::npos);

  // Nothing but the files is left in the folder.
  int entries = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 2);
}

TEST_F(SettingsTest, ABadFileReadsAsTheDefaultAndIsNotRead) {
  const std::string good = "[Score]\nScore2=5\n";
  // Up to the bound a file is read; one byte more and it is a bad file, wherever the key stands.
  const std::string filler = "\n# " + std::string(SettingsStore::kMaxFileBytes, 'x');
  spit(dir / "Settings.ini", good + filler.substr(0, SettingsStore::kMaxFileBytes - good.size()));
  EXPECT_EQ(read(), 5);
  spit(dir / "Settings.ini", good + filler.substr(0, SettingsStore::kMaxFileBytes - good.size() + 1));
  EXPECT_EQ(read(), -7);

  // A folder where the file should be is not read (its size tells nothing).
  fs::remove(dir / "Settings.ini");
  fs::create_directories(dir / "Settings.ini");
  EXPECT_EQ(read(), -7);
  fs::remove(dir / "Settings.ini");

  // Nor is a named pipe: reading it would wait for a writer for ever.
  ASSERT_EQ(::mkfifo((dir / "Settings.ini").c_str(), 0600), 0);
  auto pending = std::async(std::launch::async, [&] { return read(); });
  if (pending.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    ADD_FAILURE() << "the read waits on the pipe";
    const int unblock = ::open((dir / "Settings.ini").c_str(), O_WRONLY);
    ::close(unblock);
  }
  EXPECT_EQ(pending.get(), -7);

  // The configuration file too.
  fs::remove(dir / "Settings.ini");
  fs::create_directories(dir / "dokun.ini");
  EXPECT_EQ(store.config("links.web", "fallback"), "fallback");
}

// The names a save tries first, with a name source that gives attempt k the letter k: "AAA...",
// then "BBB...".
SettingsStore::NameSource lettered_names() {
  return [n = std::uint64_t{0}]() mutable { return n++ / 12; };
}
std::string lettered(const std::string& file, char letter) { return file + ".tmp" + std::string(12, letter); }

std::set<std::string> names_in(const fs::path& dir) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
  return out;
}

TEST_F(SettingsTest, LeftOverTemporaryFilesGoWhenTheFolderIsOpened) {
  fs::create_directories(dir);
  // Left by saves that were killed, whatever their names' random part (or the process number older
  // runs named them by).
  const std::vector<std::string> left_over = {"Settings.ini.tmp4242", "Settingsx.ini.tmpQ7zK2mX9pL0a",
                                              "Settings.ini.tmp1", "Settings.ini.tmpx"};
  for (const auto& n : left_over) spit(dir / n, "[Score]\nScore2=");
  // A save under way holds its file locked: it stays, however old.
  spit(dir / "Settings.ini.tmpUnderWay0001", "[Score]\nScore2=");
  fs::last_write_time(dir / "Settings.ini.tmpUnderWay0001", fs::file_time_type::clock::now() - std::chrono::hours(1));
  const int held = ::open((dir / "Settings.ini.tmpUnderWay0001").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // Not a save's file: another name, a folder of the name (and what it holds), a link of the name
  // (and the file it leads to).
  spit(dir / "notes.tmp1", "mine");
  spit(dir / "Settings.ini.tmp", "mine");
  spit(dir / "Settings.ini.tmp99.bak", "mine");
  spit(dir / "Settings.ini.tmp999999" / "inside", "mine");
  spit(dir / "elsewhere", "mine");
  fs::create_symlink("elsewhere", dir / "Settings.ini.tmpLinkLinkLink");

  SettingsStore opened{dir};
  EXPECT_EQ(names_in(dir), (std::set<std::string>{"Settings.ini.tmpUnderWay0001", "notes.tmp1", "Settings.ini.tmp",
                                                  "Settings.ini.tmp99.bak", "Settings.ini.tmp999999", "elsewhere",
                                                  "Settings.ini.tmpLinkLinkLink"}));
  EXPECT_EQ(read_file(dir / "Settings.ini.tmp999999" / "inside"), "mine");
  EXPECT_EQ(read_file(dir / "elsewhere"), "mine");

  // Once its save has ended, the next store to open the folder removes it.
  ::close(held);
  SettingsStore later{dir};
  EXPECT_FALSE(fs::exists(dir / "Settings.ini.tmpUnderWay0001"));
}

// Whatever stands at the names a save would take, planted before the program started or during
// the run, the save creates a file of its own and renames it: it never writes through a link,
// never into a file it did not create, and a folder of the name is no obstacle.
TEST_F(SettingsTest, ASaveNeverWritesThroughWhatStandsAtATemporaryName) {
  const fs::path outside = fresh_folder("settings-outside");
  spit(outside / "victim", "the user's own file\n");
  struct Case {
    const char* what;
    std::function<void(const fs::path& at)> plant;
  };
  const Case cases[] = {
      {"a link to another file", [&](const fs::path& at) { fs::create_symlink(outside / "victim", at); }},
      {"a dangling link", [&](const fs::path& at) { fs::create_symlink(outside / "created", at); }},
      {"a folder", [](const fs::path& at) { spit(at / "inside", "mine"); }},
      {"a file of another save", [](const fs::path& at) { spit(at, "another save's"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    SettingsStore s{dir};
    s.set_name_source(lettered_names());
    // The names a save tries first, and the one an older program took from its process number.
    const std::vector<fs::path> planted = {dir / lettered("Settings.ini", 'A'), dir / lettered("Settings.ini", 'B'),
                                           dir / ("Settings.ini.tmp" + std::to_string(::getpid()))};
    for (const auto& at : planted) c.plant(at);
    const auto before = names_in(dir);
    ASSERT_TRUE(s.write_number("Settings.ini", "Score", "Score2", 3));
    EXPECT_EQ(s.read_number("Settings.ini", "Score", "Score2", -1), 3);
    EXPECT_EQ(read_file(outside / "victim"), "the user's own file\n");
    EXPECT_FALSE(fs::exists(outside / "created"));
    auto after = names_in(dir);
    after.erase("Settings.ini");
    EXPECT_EQ(after, before) << "what was planted stays as it was, and nothing else is left";
    if (fs::is_directory(planted[0])) {
      EXPECT_EQ(read_file(planted[0] / "inside"), "mine");
    }
    if (fs::is_regular_file(fs::symlink_status(planted[0]))) {
      EXPECT_EQ(read_file(planted[0]), "another save's");
    }
  }
  fs::remove_all(outside);
}

TEST_F(SettingsTest, NumbersReadBackAsWritten) {
  for (double v : {0.0, 1.0, 7.0, -3.0, 0.1, 1.0 / 3, 1e300, -2.5e-10, 123456789.0}) {
    SCOPED_TRACE(v);
    ASSERT_TRUE(store.write_number("Settings.ini", "Score", "Score2", v));
    EXPECT_EQ(read(), v);
  }
}

TEST_F(SettingsTest, EachAccessIsCompleteInItself) {
  ASSERT_TRUE(store.write_number("Settings.ini", "Score", "Score2", 3));
  spit(dir / "Settings.ini", "[Score]\nScore2=6\n");  // changed behind the program's back
  EXPECT_EQ(read(), 6) << "nothing is cached between accesses";
  SettingsStore second{dir};
  ASSERT_TRUE(second.write_number("Settings.ini", "Score", "Score2", 8));
  EXPECT_EQ(read(), 8);
  fs::remove(dir / "Settings.ini");
  EXPECT_EQ(read(), -7);
}

TEST_F(SettingsTest, SaveWritesATemporaryFileAndRenamesItOverTheOldOne) {
  ASSERT_TRUE(store.write_number("Settings.ini", "Score", "Score2", 1));
  // A second name for the old file keeps the old text if the save replaces the file rather than
  // writing into it.
  fs::create_hard_link(dir / "Settings.ini", dir / "old-link");
  const std::string before = read_file(dir / "old-link");
  ASSERT_TRUE(store.write_number("Settings.ini", "Score", "Score2", 2));
  EXPECT_EQ(read_file(dir / "old-link"), before);
  EXPECT_EQ(read(), 2);
}

TEST_F(SettingsTest, FailingSaveReturnsFalseLeavesTheOldFileWholeAndWarnsOnce) {
  TraceRecorder trace;
  long frame = 12;
  store.set_trace(&trace, &frame);
  ASSERT_TRUE(store.write_number("Settings.ini", "Score", "Score2", 3));
  const std::string before = read_file(dir / "Settings.ini");
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  ::testing::internal::CaptureStderr();
  {
    AsNobody nobody;
    EXPECT_FALSE(store.write_number("Settings.ini", "Score", "Score2", 5));
    EXPECT_FALSE(store.write_number("Settings.ini", "Score", "Score2", 6));
    EXPECT_EQ(read(), 3) << "the old value stays readable";
  }
  const std::string warned = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(read_file(dir / "Settings.ini"), before);
  EXPECT_EQ(std::count(warned.begin(), warned.end(), '\n'), 1) << warned;
  EXPECT_NE(warned.find(dir.string()), std::string::npos);

  const auto saves = trace.of("save");
  ASSERT_EQ(saves.size(), 3u);
  EXPECT_TRUE(saves[0].ok);
  EXPECT_FALSE(saves[1].ok);
  EXPECT_EQ(saves[1].value, 5);
  EXPECT_EQ(saves[1].frame, 12);

  // Once the folder can be written again, the next save writes.
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
  EXPECT_TRUE(store.write_number("Settings.ini", "Score", "Score2", 6));
  EXPECT_EQ(read(), 6);
}

// A settings file that is there but cannot be read is never overwritten: it reads as the default,
// every save of it fails (and is traced so), and one warning names it.
TEST_F(SettingsTest, AFileThatCannotBeReadIsLeftAsItIs) {
  const std::string theme6 = "[Score]\nScore2=6\n";
  struct Case {
    const char* what;
    std::function<void(const fs::path& file)> make;
    const char* why;
    bool as_nobody = false;
  };
  const Case cases[] = {
      {"larger than a settings file", [&](const fs::path& f) { spit(f, theme6 + "#" + std::string(70 * 1024, 'x') + "\n"); },
       "larger than 64 KB"},
      {"a folder", [](const fs::path& f) { spit(f / "inside", "mine"); }, "not a plain file"},
      {"a named pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "not a plain file"},
      // Another user's file, mode 600, in a folder this user may write.
      {"no right to read it",
       [&](const fs::path& f) {
         spit(f, theme6);
         fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write);
         if (::geteuid() == 0) fs::permissions(f.parent_path(), fs::perms::all);
         else fs::permissions(f, fs::perms::none);
       },
       "Permission denied", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    fs::create_directories(dir);
    const fs::path file = dir / "Settings.ini";
    c.make(file);
    struct stat before {};
    ASSERT_EQ(::lstat(file.c_str(), &before), 0);
    const std::string text = fs::is_regular_file(file) && !c.as_nobody ? read_file(file) : "";
    TraceRecorder trace;
    long frame = 3;
    ::testing::internal::CaptureStderr();
    {
      std::optional<AsNobody> nobody;
      if (c.as_nobody) nobody.emplace();
      SettingsStore s{dir};
      s.set_trace(&trace, &frame);
      EXPECT_EQ(s.read_number("Settings.ini", "Score", "Score2", 0), 0);
      EXPECT_FALSE(s.write_number("Settings.ini", "Score", "Score2", 0));
      EXPECT_FALSE(s.write_number("Settings.ini", "Score", "Score2", 4));
      // The other file is another matter.
      EXPECT_TRUE(s.write_number("Settingsx.ini", "Score", "Score2", 1));
      // Refused however it was first met: by a save, before any read.
      SettingsStore saving_first{dir};
      EXPECT_FALSE(saving_first.write_number("Settings.ini", "Score", "Score2", 2));
    }
    const std::string warned = ::testing::internal::GetCapturedStderr();
    struct stat after {};
    ASSERT_EQ(::lstat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file";
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_mtime, before.st_mtime);
    if (!text.empty()) {
      EXPECT_EQ(read_file(file), text);
    }
    // One line for each store that met it, naming it and why.
    EXPECT_EQ(std::count(warned.begin(), warned.end(), '\n'), 2) << warned;
    EXPECT_NE(warned.find("'" + file.string() + "'"), std::string::npos) << warned;
    EXPECT_NE(warned.find(c.why), std::string::npos) << warned;
    const auto saves = trace.of("save");
    ASSERT_EQ(saves.size(), 3u);
    EXPECT_FALSE(saves[0].ok);
    EXPECT_FALSE(saves[1].ok);
    EXPECT_TRUE(saves[2].ok);
  }
}

// Without a usable home the values are kept in memory: nothing is read or written anywhere (not in
// the folder the program started from), and one warning says so.
TEST(Settings, WithoutAFolderValuesAreKeptInMemory) {
  const fs::path cwd = fs::current_path();
  const fs::path here = fresh_folder("settings-cwd");
  fs::create_directories(here);
  fs::current_path(here);
  spit(here / "Settings.ini", "[Score]\nScore2=6\n");
  TraceRecorder trace;
  long frame = 0;
  ::testing::internal::CaptureStderr();
  {
    SettingsStore none{fs::path()};
    none.set_trace(&trace, &frame);
    EXPECT_EQ(none.read_number("Settings.ini", "Score", "Score2", 0), 0);
    EXPECT_FALSE(none.write_number("Settings.ini", "Score", "Score2", 5));
    EXPECT_FALSE(none.write_number("Settingsx.ini", "Score", "Score2", 1));
  }
  const std::string warned = ::testing::internal::GetCapturedStderr();
  fs::current_path(cwd);
  EXPECT_EQ(names_in(here), std::set<std::string>{"Settings.ini"});
  EXPECT_EQ(read_file(here / "Settings.ini"), "[Score]\nScore2=6\n");
  EXPECT_EQ(std::count(warned.begin(), warned.end(), '\n'), 1) << warned;
  EXPECT_NE(warned.find("kept in memory"), std::string::npos) << warned;
  ASSERT_EQ(trace.of("save").size(), 2u);
  EXPECT_FALSE(trace.of("save")[0].ok);
  fs::remove_all(here);
}

TEST(Settings, SaveIntoAFolderThatCannotBeMadeFails) {
  const fs::path base = fresh_folder("settings-file");
  spit(base, "a file where the folder should be");
  SettingsStore store{base / "dokun"};
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(store.write_number("Settings.ini", "Score", "Score2", 1));
  EXPECT_EQ(store.read_number("Settings.ini", "Score", "Score2", 0), 0);
  EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty());
  fs::remove(base);
}

// The environment for a scope: each variable set (or unset, for nullopt), then as it was.
class Environment {
 public:
  explicit Environment(const std::vector<std::pair<const char*, std::optional<std::string>>>& vars) {
    for (const auto& [name, value] : vars) {
      const char* old = std::getenv(name);
      saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
      if (value)
        ::setenv(name, value->c_str(), 1);
      else
        ::unsetenv(name);
    }
  }
  ~Environment() {
    for (const auto& [name, value] : saved_) {
      if (value)
        ::setenv(name, value->c_str(), 1);
      else
        ::unsetenv(name);
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(Settings, DataFolderAndConfiguration) {
  // A relative XDG_DATA_HOME or HOME is ignored; with neither absolute there is no folder.
  struct Case {
    std::optional<std::string> xdg, home;
    fs::path expected;
  };
  const Case cases[] = {
      {"/some/where", "/home/u", "/some/where/dokun"},
      {"", "/home/u", "/home/u/.local/share/dokun"},
      {std::nullopt, "/home/u", "/home/u/.local/share/dokun"},
      {"rel/data", "/home/u", "/home/u/.local/share/dokun"},
      {"~/data", "/home/u", "/home/u/.local/share/dokun"},
      {"/some/where", "rel", "/some/where/dokun"},
      {"rel/data", "rel", ""},
      {std::nullopt, "~", ""},
      {std::nullopt, "", ""},
      {std::nullopt, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const Environment env({{"XDG_DATA_HOME", c.xdg}, {"HOME", c.home}});
    EXPECT_EQ(SettingsStore::default_dir(), c.expected)
        << "XDG_DATA_HOME=" << c.xdg.value_or("(unset)") << " HOME=" << c.home.value_or("(unset)");
  }

  const fs::path dir = fresh_folder("config");
  spit(dir / "dokun.ini", "[links]\nweb=https://example.org/a?b=c\n");
  SettingsStore store{dir};
  EXPECT_EQ(store.config("links.web", "none"), "https://example.org/a?b=c");
  EXPECT_EQ(store.config("links.video", "fallback"), "fallback");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace dk::test
