// The settings files: numbers under a section and key, each access complete in itself, atomic saves.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <future>
#include <optional>
#include <set>
#include <sstream>

#include "platform/settings.h"
#include "platform/trace.h"
#include "tests/platform/rig.h"

namespace dk::test {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void spit(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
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
  const std::string other = slurp(dir / "Settingsx.ini");
  EXPECT_TRUE(store.write_number("Settings.ini", "Score", "Score2", 2));
  EXPECT_EQ(slurp(dir / "Settingsx.ini"), other);
  EXPECT_EQ(store.read_number("Settingsx.ini", "Score", "Score2", 0), 1);
  EXPECT_EQ(read(), 2);

  // The file holds its one key: a save writes that key alone, whatever the old file held.
  const std::string one_key = slurp(dir / "Settings.ini");
  spit(dir / "Settings.ini", "[Keep]\nk=hello\n[Score]\nScore2=1\n" + std::string(100000, '#') + "\n");
  EXPECT_TRUE(store.write_number("Settings.ini", "Score", "Score2", 2));
  EXPECT_EQ(slurp(dir / "Settings.ini"), one_key);
  EXPECT_EQ(slurp(dir / "Settings.ini").find("hello"), std::string::npos);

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

TEST_F(SettingsTest, StaleTemporaryFilesGoWhenTheFolderIsOpened) {
  fs::create_directories(dir);
  // A process that has ended, for a number no process holds.
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  const pid_t alive = ::getppid();  // the test runner, which outlives the test
  const auto name = [](const char* file, pid_t pid) { return std::string(file) + ".tmp" + std::to_string(pid); };
  for (const std::string& n :
       {name("Settings.ini", gone), name("Settingsx.ini", gone), name("Settings.ini", ::getpid()),
        name("Settings.ini", alive), name("Settingsx.ini", alive), std::string("notes.tmp1"), std::string("Settings.ini.tmpx")})
    spit(dir / n, "[Score]\nScore2=");
  // A save of a live run: new, so it stays; an old one is left over whatever its number says.
  fs::last_write_time(dir / name("Settingsx.ini", alive), fs::file_time_type::clock::now() - std::chrono::hours(1));

  SettingsStore opened{dir};
  std::set<std::string> left;
  for (const auto& e : fs::directory_iterator(dir)) left.insert(e.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{name("Settings.ini", alive), "notes.tmp1", "Settings.ini.tmpx"}));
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
  const std::string before = slurp(dir / "old-link");
  ASSERT_TRUE(store.write_number("Settings.ini", "Score", "Score2", 2));
  EXPECT_EQ(slurp(dir / "old-link"), before);
  EXPECT_EQ(read(), 2);
}

// Drops root's rights for a scope, so that folder permissions apply to the test.
class AsNobody {
 public:
  AsNobody() : was_root_(::geteuid() == 0) {
    if (was_root_) {
      EXPECT_EQ(::seteuid(65534), 0);
    }
  }
  ~AsNobody() {
    if (was_root_) {
      EXPECT_EQ(::seteuid(0), 0);
    }
  }

 private:
  bool was_root_;
};

TEST_F(SettingsTest, FailingSaveReturnsFalseLeavesTheOldFileWholeAndWarnsOnce) {
  TraceRecorder trace;
  long frame = 12;
  store.set_trace(&trace, &frame);
  ASSERT_TRUE(store.write_number("Settings.ini", "Score", "Score2", 3));
  const std::string before = slurp(dir / "Settings.ini");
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
  EXPECT_EQ(slurp(dir / "Settings.ini"), before);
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

TEST(Settings, DataFolderAndConfiguration) {
  const char* old_xdg = std::getenv("XDG_DATA_HOME");
  const std::string saved = old_xdg ? old_xdg : "";
  ::setenv("XDG_DATA_HOME", "/some/where", 1);
  EXPECT_EQ(SettingsStore::default_dir(), fs::path("/some/where/dokun"));
  ::setenv("XDG_DATA_HOME", "", 1);
  if (const char* home = std::getenv("HOME"); home && *home) {
    EXPECT_EQ(SettingsStore::default_dir(), fs::path(home) / ".local/share/dokun");
  }
  if (old_xdg)
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");

  const fs::path dir = fresh_folder("config");
  spit(dir / "dokun.ini", "[links]\nweb=https://example.org/a?b=c\n");
  SettingsStore store{dir};
  EXPECT_EQ(store.config("links.web", "none"), "https://example.org/a?b=c");
  EXPECT_EQ(store.config("links.video", "fallback"), "fallback");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace dk::test
