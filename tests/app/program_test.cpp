// The dokun program itself, run as a process.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>

#include "app/game.h"
#include "tests/app/json_check.h"
#include "tests/app/test_assets.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace dk {
namespace {

namespace fs = std::filesystem;
using test::lines_of;
using test::read_file;
using test::TempDir;
using test::write_file;

// The trace line of entering the screen the program starts on.
std::string first_screen_line() { return std::string(R"({"frame":0,"event":"room","room":")") + kFirstScreen + "\"}"; }

// The status is the exit code, or 128 plus the signal number when a signal ended the program. It
// stays -1 when the program could not start or be waited for.
struct Result {
  int status = -1;  // -2: still running when the time was up (then killed)
  std::string out, err;
};

// Builds the null-terminated pointer array that the spawn calls expect. The pointers lead into the
// strings of v, so v must outlive the result and stay unchanged while it is in use.
std::vector<char*> c_list(std::vector<std::string>& v) {
  std::vector<char*> out;
  for (auto& s : v) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// The environment with `set` ("NAME=value") in it and the variables in `unset` out of it.
std::vector<std::string> environment(const std::vector<std::string>& set, const std::vector<std::string>& unset) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string var = *e;
    const std::string name = var.substr(0, var.find('='));
    bool drop = false;
    for (const auto& u : unset) drop = drop || name == u;
    // A variable that is about to be set is first dropped from the inherited ones. With
    // "SDL_VIDEODRIVER=x11" in set, an inherited SDL_VIDEODRIVER goes, so the child does not find
    // two values for one name.
    for (const auto& s : set) drop = drop || name == s.substr(0, s.find('='));
    if (!drop) env.push_back(var);
  }
  env.insert(env.end(), set.begin(), set.end());
  return env;
}

// Starts the program with its standard error into `err_file` (and its output into `out_file`);
// 0 when it could not start.
pid_t start(const std::vector<std::string>& args, const std::string& err_file, std::vector<std::string> env,
            const std::string& out_file = "/dev/null", const std::string& program = DOKUN_BINARY) {
  // The program's path goes first, since a process expects its own name as argument 0.
  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), args.begin(), args.end());
  auto cargv = c_list(argv);
  auto cenv = c_list(env);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child opens these files itself as descriptors 1 and 2, so the test's own output stays as
  // it is. O_TRUNC clears what an earlier run left under the same name.
  posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  // posix_spawn returns an error number instead of setting errno, and pid has no usable value
  // after a failure, so it is put back to 0.
  if (posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data()) != 0) pid = 0;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Waits without a time limit and reaps the process. An exit code comes back as it is, and an end
// by a signal as 128 plus its number, so SIGKILL (9) gives 137.
int wait_for(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Waits for the program to end, at most `seconds`; -2 (and the program killed) when it did not.
int wait_at_most(pid_t pid, int seconds) {
  // Looks every 50 milliseconds, 20 times a second, so 60 seconds are 1200 pauses. The look comes
  // before the time check: with 0 seconds there is still one look, which tells whether the program
  // is running at that moment.
  for (int i = 0;; ++i) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (done < 0) return -1;
    if (i >= seconds * 20) break;
    usleep(50 * 1000);
  }
  // After the kill the process is still waited for, or it would stay behind as a zombie. Its
  // status of 137 is dropped in favour of -2.
  kill(pid, SIGKILL);
  wait_for(pid);
  return -2;
}

// Runs the program to its end (a minute at most).
Result dokun(const std::vector<std::string>& args, const TempDir& tmp, const std::vector<std::string>& set = {},
             const std::vector<std::string>& unset = {}, const std::string& program = DOKUN_BINARY) {
  // Both names are fixed within the folder, so a second run in the same test overwrites the output
  // of the first.
  const std::string err_file = (tmp / "stderr.txt").string();
  const std::string out_file = (tmp / "stdout.txt").string();
  Result r;
  // When the start fails the wait is skipped and the status stays -1, which no test takes for an
  // exit code.
  if (const pid_t pid = start(args, err_file, environment(set, unset), out_file, program))
    r.status = wait_at_most(pid, 60);
  r.out = read_file(out_file);
  r.err = read_file(err_file);
  return r;
}

// The program runs on the assets the build rendered, which it finds without --assets.
class Program : public ::testing::Test {
 protected:
  // The smallest valid headless run, to which tests append their own options. Its data folder lies
  // in the temporary folder, so a run does not touch the settings of whoever runs the tests.
  std::vector<std::string> headless(long frames) {
    return {"--headless", "--frames", std::to_string(frames), "--data-dir", (tmp_ / "data").string()};
  }
  // GoogleTest builds a new fixture for each test, so files of one test do not reach another.
  TempDir tmp_;
};

TEST_F(Program, RunsHeadlessOnAScriptAndWritesTheTrace) {
  // A script line is a frame number, a command and its arguments. The dump at frame 3 falls within
  // the 5 frames of the run.
  write_file(tmp_ / "in.txt", "# start, then look\n0 key_down 96\n1 key_up 96\n3 dump\n");
  auto args = headless(5);
  args.insert(args.end(), {"--input", (tmp_ / "in.txt").string(), "--trace", (tmp_ / "t.jsonl").string(), "--seed",
                           "3", "--online", "no"});
  const Result r = dokun(args, tmp_);
  ASSERT_EQ(r.status, 0) << r.err;
  const auto trace = lines_of(read_file(tmp_ / "t.jsonl"));
  ASSERT_GE(trace.size(), 2u);
  EXPECT_EQ(trace.front(), first_screen_line());
  int dumps = 0;
  for (const auto& l : trace) {
    // A brace at both ends shows that each trace line was written whole, the last one included.
    EXPECT_EQ(l.front(), '{');
    EXPECT_EQ(l.back(), '}');
    if (l.find(R"("event":"dump")") != std::string::npos) {
      ++dumps;
      // The dump must begin with exactly this text, so the order of its first fields is checked as
      // well as their values.
      const std::string dump = std::string(R"({"frame":3,"event":"dump","room":")") + kFirstScreen + R"(","globals":{"nota":)";
      EXPECT_EQ(l.rfind(dump, 0), 0u) << l;
      EXPECT_NE(l.find(R"("instances":[)"), std::string::npos) << l;
    }
  }
  EXPECT_EQ(dumps, 1);
}

TEST_F(Program, TakesAScreenshotOfTheScreenSize) {
  const fs::path png = tmp_ / "shot.png";
  auto args = headless(2);
  args.insert(args.end(), {"--screenshot", png.string()});
  // Whatever the environment asks for, a headless run opens no window.
  const Result r = dokun(args, tmp_, {"SDL_VIDEODRIVER=x11"}, {"DISPLAY", "WAYLAND_DISPLAY"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string bytes = read_file(png);
  // A PNG begins with 8 signature bytes, then the 4-byte length and 4-byte type of its first
  // chunk. The width follows at byte 16 and the height at byte 20, so 24 bytes are enough to read
  // both.
  ASSERT_GE(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  // PNG numbers are big-endian. The casts to unsigned char matter because a plain char may be
  // signed: 480 is stored as 00 00 01 E0, and E0 taken as negative would spoil the sum.
  auto be32 = [&](std::size_t at) {
    return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
  };
  EXPECT_EQ(be32(16), 800u);
  EXPECT_EQ(be32(20), 480u);
}

TEST_F(Program, BadInputIsNamedWithExitStatusTwo) {
  write_file(tmp_ / "in.txt", "0 key_down 96\n1 touch_down 0 40\n");
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> set, unset;
    std::string says;
  };
  // Appends a case's options to a valid headless run, so that the appended part is what gets
  // refused.
  auto with = [&](std::vector<std::string> more) {
    auto a = headless(5);
    a.insert(a.end(), more.begin(), more.end());
    return a;
  };
  const Case cases[] = {
      {with({"--input", (tmp_ / "in.txt").string()}), {}, {}, "input line 2"},
      {with({"--input", (tmp_ / "none.txt").string()}), {}, {}, "none.txt"},
      {with({"--assets", (tmp_ / "nowhere").string()}), {}, {}, (tmp_ / "nowhere" / "sounds.txt").string()},
      {{"--headless"}, {}, {}, "--frames"},
      // No display for a window.
      {{}, {"SDL_VIDEODRIVER=x11"}, {"DISPLAY", "WAYLAND_DISPLAY"}, "--headless"},
  };
  // Status 2 tells a refusal from a crash, which would show as 128 plus a signal number, and from
  // a run stopped by the time limit, which gives -2.
  for (const Case& c : cases) {
    const Result r = dokun(c.args, tmp_, c.set, c.unset);
    EXPECT_EQ(r.status, 2) << c.says << ": " << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

TEST_F(Program, FailuresOnceTakenForSuccessStopTheRunAndSayWhy) {
  fs::create_directories(tmp_ / "a folder");
  struct Case {
    std::vector<std::string> more;
    std::string says;
  };
  const Case cases[] = {
      {{"--input", (tmp_ / "a folder").string()}, "a folder"},
      {{"--input", "/proc/self/mem"}, "cannot read '/proc/self/mem'"},  // opens, but no byte of it reads
      {{"--screenshot", "/dev/full"}, "cannot write '/dev/full'"},
      {{"--data-dir", ""}, "--data-dir"},
      {{"--assets", ""}, "--assets"},
      {{"--trace", ""}, "--trace"},
  };
  for (const Case& c : cases) {
    auto args = headless(3);
    args.insert(args.end(), c.more.begin(), c.more.end());
    const Result r = dokun(args, tmp_);
    EXPECT_EQ(r.status, 2) << c.says << ": " << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

// An asset folder of the rendered files with index files of our own.
void index_with(const fs::path& dir, const std::function<void(std::vector<std::string>&)>& sounds,
                const std::function<void(std::vector<std::string>&)>& sprites) {
  fs::create_directories(dir);
  // The sounds and pictures are linked, not copied, and just the two index files are written anew.
  // Making a link that exists already throws, so each call needs a folder of its own.
  for (const char* sub : {"sounds", "sprites"}) fs::create_directory_symlink(fs::path(DOKUN_ASSET_DIR) / sub, dir / sub);
  // Reads a rendered index, lets the edit change its list of lines, and writes the result into the
  // new folder; the rendered index stays as it was.
  auto edited = [&](const char* name, const std::function<void(std::vector<std::string>&)>& edit) {
    auto lines = lines_of(read_file(fs::path(DOKUN_ASSET_DIR) / name));
    edit(lines);
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    write_file(dir / name, text);
  };
  edited("sounds.txt", sounds);
  edited("sprites.txt", sprites);
}

TEST_F(Program, TheAssetIndexMustHoldWhatTheProgramUsesInGoodOrder) {
  auto drop = [](const std::string& name) {
    return [name](std::vector<std::string>& lines) {
      std::erase_if(lines, [&](const std::string& l) { return l.rfind(name + " ", 0) == 0; });
    };
  };
  auto keep = [](std::vector<std::string>&) {};
  struct Case {
    std::string what;
    std::function<void(std::vector<std::string>&)> sounds, sprites;
    std::vector<std::string> says;
  };
  const Case cases[] = {
      {"the click left out", drop("dugme_ses"), keep, {"dugme_ses"}},
      {"two sounds and a picture left out", [&](auto& l) { drop("Alla")(l), drop("sdo")(l); }, drop("kotrols"),
       {"sounds Alla, sdo", "pictures kotrols"}},
      {"a type's own picture left out", keep, drop("basik_tus"), {"basik_tus"}},
      {"an origin that is no number", keep, [](auto& l) { l[2] = l[2].substr(0, l[2].rfind(' ', l[2].rfind(' ') - 1)) + " nan inf"; },
       {"sprites.txt' line 3"}},
      {"a length that is no number", [](auto& l) { l[1] = l[1].substr(0, l[1].find(' ')) + " inf"; }, keep,
       {"sounds.txt' line 2"}},
      {"a picture listed twice", keep, [](auto& l) { l.push_back(l[5]); }, {"listed twice (first on line 6)"}},
      {"a sound listed twice", [](auto& l) { l.insert(l.begin() + 3, l[0]); }, keep, {"line 4", "listed twice"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    const fs::path dir = tmp_ / ("assets" + std::to_string(n++));
    index_with(dir, c.sounds, c.sprites);
    auto args = headless(2);
    args.insert(args.end(), {"--assets", dir.string()});
    const Result r = dokun(args, tmp_);
    EXPECT_EQ(r.status, 2) << c.what << ": " << r.err;
    for (const auto& s : c.says) EXPECT_NE(r.err.find(s), std::string::npos) << c.what << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  // The index as rendered runs.
  index_with(tmp_ / "as-rendered", keep, keep);
  auto args = headless(2);
  args.insert(args.end(), {"--assets", (tmp_ / "as-rendered").string()});
  EXPECT_EQ(dokun(args, tmp_).status, 0);
}

TEST_F(Program, AHostileScriptLineIsQuotedAndCut) {
  // An escape sequence that would turn the terminal red, then eight megabytes.
  write_file(tmp_ / "in.txt", "0 key_down 96\n1 key_down \x1b[31m" + std::string(8 << 20, 'A') + "\n");
  auto args = headless(5);
  args.insert(args.end(), {"--input", (tmp_ / "in.txt").string()});
  const Result r = dokun(args, tmp_);
  EXPECT_EQ(r.status, 2);
  // Only the first 300 characters are printed on a failure, since the message might hold the whole
  // script line.
  EXPECT_NE(r.err.find("input line 2"), std::string::npos) << r.err.substr(0, 300);
  // The limit covers the entire message, although the bad line alone is over eight million
  // characters long.
  EXPECT_LT(r.err.size(), 400u);
  EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
  // The escape byte has to appear as the four characters \x1b, with the text after it still
  // readable.
  EXPECT_NE(r.err.find("\\x1b[31mAAA"), std::string::npos) << r.err.substr(0, 300);
}

TEST_F(Program, NoTemporaryFolderIsNeededToRun) {
  write_file(tmp_ / "a file", "");
  for (const std::string& tmpdir : std::vector<std::string>{(tmp_ / "none").string(), (tmp_ / "a file").string()}) {
    for (const bool loopback : {false, true}) {
      auto args = headless(3);
      if (loopback) args.insert(args.end(), {"--audio", "loopback"});
      const Result r = dokun(args, tmp_, {"TMPDIR=" + tmpdir});
      EXPECT_EQ(r.status, 0) << tmpdir << (loopback ? " with loopback: " : ": ") << r.err;
      EXPECT_EQ(r.err, "") << tmpdir;
    }
  }
}

TEST_F(Program, OnlyRegularFilesAreReadAndOnlyUpToABound) {
  const fs::path pipe = tmp_ / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  write_file(tmp_ / "big.txt", "");
  fs::resize_file(tmp_ / "big.txt", (64u << 20) + 1);  // a script of 64 MB and a byte, all holes
  struct Case {
    std::string what;
    std::function<void(std::vector<std::string>&)> sounds, sprites;
    std::vector<std::string> more;
    std::string says;
  };
  auto keep = [](std::vector<std::string>&) {};
  const Case cases[] = {
      {"--input /dev/zero", keep, keep, {"--input", "/dev/zero"},
       "'/dev/zero' is a character device, not a regular file"},
      {"--input a pipe", keep, keep, {"--input", pipe.string()}, "is a pipe, not a regular file"},
      {"--input a folder", keep, keep, {"--input", tmp_.path.string()}, "is a folder, not a file"},
      {"--input too large", keep, keep, {"--input", (tmp_ / "big.txt").string()}, "is larger than 67108864 bytes"},
      {"sounds.txt linked to /dev/zero", keep, keep, {}, "sounds.txt' is a character device, not a regular file"},
      {"sprites.txt a pipe", keep, keep, {}, "sprites.txt' is a pipe, not a regular file"},
      {"sprites.txt too large", [](auto&) {}, [](auto& l) { l.push_back("# " + std::string(1 << 20, 'x')); }, {},
       "sprites.txt' is larger than 1048576 bytes"},
  };
  int n = 0;
  for (const Case& c : cases) {
    const fs::path dir = tmp_ / ("assets" + std::to_string(n++));
    index_with(dir, c.sounds, c.sprites);
    if (c.what == "sounds.txt linked to /dev/zero") {
      fs::remove(dir / "sounds.txt");
      fs::create_symlink("/dev/zero", dir / "sounds.txt");
    } else if (c.what == "sprites.txt a pipe") {
      fs::remove(dir / "sprites.txt");
      ASSERT_EQ(mkfifo((dir / "sprites.txt").c_str(), 0600), 0);
    }
    auto args = headless(2);
    args.insert(args.end(), {"--assets", dir.string()});
    args.insert(args.end(), c.more.begin(), c.more.end());
    const Result r = dokun(args, tmp_);  // a hang is stopped after a minute (status -2)
    EXPECT_EQ(r.status, 2) << c.what << ": " << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.what << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what << ": " << r.err;
  }
}

TEST_F(Program, APictureSheetOutOfRangeIsRefusedWithItsLine) {
  // Without --screenshot nothing draws the pictures: the index is refused when it is read.
  auto frames = [](const std::string& count) {
    return [count](std::vector<std::string>& l) {
      std::istringstream words(l[4]);
      std::string name, w, h, f, ox, oy;
      words >> name >> w >> h >> f >> ox >> oy;
      l[4] = name + " " + w + " " + h + " " + count + " " + ox + " " + oy;
    };
  };
  index_with(tmp_ / "huge", [](auto&) {}, frames("2147483647"));
  auto args = headless(2);
  args.insert(args.end(), {"--assets", (tmp_ / "huge").string()});
  const Result r = dokun(args, tmp_);
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_NE(r.err.find("sprites.txt' line 5: a picture sheet"), std::string::npos) << r.err;
}

TEST_F(Program, EveryNameInAMessageIsQuotedAndCut) {
  // A name that would turn the terminal red, three thousand bytes long, in a folder that is not there.
  const std::string hostile = (tmp_ / "none").string() + "/\x1b[31m" + std::string(3000, 'n');
  write_file(tmp_ / "bad.txt", "0 " + [] {
    std::string c1;
    for (int i = 0; i < 130; ++i) c1 += "\xc2\x80";  // U+0080, each shown as two escapes
    return c1;
  }() + "\n");
  struct Case {
    std::vector<std::string> more;
    std::string says;
  };
  const Case cases[] = {
      {{"--input", hostile}, "--input: cannot read '"},
      {{"--trace", hostile}, "cannot write trace '"},
      {{"--screenshot", hostile}, "cannot write '"},
      {{"--assets", hostile}, "missing asset index '"},
      {{"--input", (tmp_ / "bad.txt").string()}, "input line 1: "},
  };
  for (const Case& c : cases) {
    auto args = headless(2);
    args.insert(args.end(), c.more.begin(), c.more.end());
    const Result r = dokun(args, tmp_);
    EXPECT_EQ(r.status, 2) << c.says << ": " << r.err.substr(0, 400);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err.substr(0, 400);
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << c.says;
    // One line: "dokun: ", its words, and at most two texts echoed (see echo_text).
    EXPECT_LE(r.err.size(), 2 * 125 + 200) << r.err.substr(0, 400);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err.substr(0, 400);
  }
}

TEST_F(Program, EveryTraceLineIsJsonWhateverTheSettingsFileHolds) {
  // Link addresses of dokun.ini with bytes that are not UTF-8, control characters and quotes; the
  // program goes to room0 and presses the web link, whose address goes into the trace.
  fs::create_directories(tmp_ / "data");
  write_file(tmp_ / "data" / "dokun.ini",
             "[links]\nweb = https://web.example/\xff\x01\x1b[31m\"\\\xc3\n[ads]\nbanner_unit = \xfe\xc0\xaf\x7f\n");
  write_file(tmp_ / "in.txt", "0 touch_down 0 400 240\n1 touch_up 0\n20 touch_object 1 webe\n21 touch_up 1\n30 dump\n");
  auto args = headless(40);
  args.insert(args.end(), {"--input", (tmp_ / "in.txt").string(), "--trace", (tmp_ / "t.jsonl").string()});
  const Result r = dokun(args, tmp_);
  ASSERT_EQ(r.status, 0) << r.err;
  const auto trace = lines_of(read_file(tmp_ / "t.jsonl"));
  int links = 0;
  for (const auto& l : trace) {
    EXPECT_TRUE(test::is_json(l)) << l;
    if (l.find(R"("event":"open_url")") != std::string::npos) {
      ++links;
      EXPECT_NE(l.find(R"(\u0001\u001b[31m\"\\)"), std::string::npos) << l;
    }
  }
  EXPECT_EQ(links, 1);
}

TEST_F(Program, VersionAndVerbose) {
  Result r = dokun({"--version"}, tmp_);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "dokun " DOKUN_VERSION "\n");
  EXPECT_EQ(r.err, "");

  // What was opened, once each: the sound (here the loopback device, its rate and period, with
  // the output limiter's millisecond of look-ahead queued), whether the limiter is on, and the two
  // folders.
  auto args = headless(2);
  args.insert(args.end(), {"--verbose", "--audio", "loopback"});
  r = dokun(args, tmp_);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> expected = {
      "dokun: audio device: loopback: OpenAL Soft, 48000 Hz, period 480 frames (10.0 ms), 1.0 ms queued to the output",
      "dokun: output limiter: on",
      "dokun: assets: '" + fs::path(DOKUN_ASSET_DIR).lexically_normal().string() + "'",
      "dokun: data folder: '" + (tmp_ / "data").string() + "'",
  };
  EXPECT_EQ(lines_of(r.err), expected);
}

// The settings folder is $XDG_DATA_HOME/dokun or ~/.local/share/dokun only where these are absolute
// paths, as the XDG base-directory rules say. With no usable home the run warns once, keeps its
// settings in memory (the trace says its save failed) and writes nothing, not even into the folder
// it started from.
TEST_F(Program, RelativeHomeFoldersAreIgnored) {
  write_file(tmp_ / "to_room0.txt", "0 touch_down 0 400 240\n1 touch_up 0\n");  // entering room0 saves the theme
  const std::string home = (tmp_ / "home").string(), xdg = (tmp_ / "xdg").string();
  struct Case {
    std::vector<std::string> set, unset;
    std::string folder;  // where the settings land; empty: nowhere
  };
  const Case cases[] = {
      {{"XDG_DATA_HOME=" + xdg, "HOME=" + home}, {}, xdg + "/dokun"},
      {{"XDG_DATA_HOME=rel/data", "HOME=" + home}, {}, home + "/.local/share/dokun"},
      {{"XDG_DATA_HOME=~/data", "HOME=" + home}, {}, home + "/.local/share/dokun"},
      {{"HOME=~"}, {"XDG_DATA_HOME"}, ""},
      {{"XDG_DATA_HOME=rel/data", "HOME=rel"}, {}, ""},
      {{}, {"XDG_DATA_HOME", "HOME"}, ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string what = c.set.empty() ? "neither set" : c.set.back();
    SCOPED_TRACE(what);
    const fs::path cwd = tmp_ / ("cwd" + std::to_string(n++));
    fs::create_directories(cwd);
    const Result r = dokun({"-C", cwd.string(), DOKUN_BINARY, "--headless", "--frames", "4", "--input",
                            (tmp_ / "to_room0.txt").string(), "--trace", (tmp_ / "t.jsonl").string()},
                           tmp_, c.set, c.unset, "/usr/bin/env");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_empty(cwd)) << "something was written where the program started";
    const std::string trace = read_file(tmp_ / "t.jsonl");
    if (!c.folder.empty()) {
      EXPECT_TRUE(fs::is_regular_file(fs::path(c.folder) / "Settings.ini"));
      EXPECT_NE(trace.find(R"("file":"Settings.ini","section":"Score","key":"Score2","value":0,"ok":true})"),
                std::string::npos);
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_NE(trace.find(R"("file":"Settings.ini","section":"Score","key":"Score2","value":0,"ok":false})"),
                std::string::npos);
      ASSERT_EQ(lines_of(r.err).size(), 1u) << r.err;
      EXPECT_NE(r.err.find("kept in memory only"), std::string::npos) << r.err;
    }
    fs::remove_all(tmp_ / "home");
    fs::remove_all(tmp_ / "xdg");
  }
}

// An X server of our own, without a screen, for the window; nothing when Xvfb is not installed.
class VirtualDisplay {
 public:
  // Xvfb picks a free display number itself and writes it to the pipe given with -displayfd once
  // it is ready. Reading that number therefore also waits for the server, and no fixed number can
  // clash with a display already in use.
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    std::vector<std::string> argv = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x600x24",
                                     "-nolisten", "tcp"};
    auto cargv = c_list(argv);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The server has no use for the reading end, so its copy is closed; the writing end stays open
    // in it under the number passed above.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // posix_spawnp searches PATH, so a missing Xvfb shows here as an error. The name then stays
    // empty and the tests skip.
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, cargv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    // The test must give up its own writing end before it reads. While one is open, the read below
    // gets no end of file and the loop would not finish.
    close(fds[1]);
    char buf[32] = {};
    std::string number;
    for (ssize_t n; pid_ && (n = read(fds[0], buf, sizeof buf)) > 0;) number.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n')) number.pop_back();
    // The server sends the number and a newline; "99\n", for example, becomes the display name
    // ":99".
    if (!number.empty()) name_ = ":" + number;
  }
  ~VirtualDisplay() {
    // The check is needed because kill with process 0 signals the whole process group, the test
    // included.
    if (pid_) {
      kill(pid_, SIGTERM);
      wait_for(pid_);
    }
  }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = 0;
  std::string name_;
};

TEST_F(Program, OpensAWindowRunsAndEndsWhenAskedTo) {
  // Declared before the program is started, so the server goes away last, after the program has
  // been waited for.
  VirtualDisplay display;
  if (display.name().empty()) GTEST_SKIP() << "no Xvfb to open a window on";
  const fs::path trace = tmp_ / "t.jsonl";
  const std::string err_file = (tmp_ / "stderr.txt").string();
  // The window's system libraries (D-Bus, the GL driver) keep memory until the end, which a leak
  // check would take for ours; the headless runs are checked for leaks.
  const char* asan = std::getenv("ASAN_OPTIONS");
  // The sanitizer takes the last value given for an option, so the addition overrides an inherited
  // detect_leaks and keeps the other options.
  const std::string no_leak_check = "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":detect_leaks=0";
  const pid_t pid = start({"--data-dir", (tmp_ / "data").string(), "--trace", trace.string(), "--online", "no"},
                          err_file,
                          environment({"DISPLAY=" + display.name(), "SDL_VIDEODRIVER=x11", no_leak_check}, {}));
  ASSERT_NE(pid, 0);
  // Frames run: the first screen is entered, and a closing request ends the program cleanly.
  for (int i = 0; i < 100 && read_file(trace).empty(); ++i) usleep(50 * 1000);
  // The first trace line comes from entering the screen; this pause gives the program time to run
  // some frames before it is asked to close.
  usleep(200 * 1000);
  kill(pid, SIGTERM);
  // A program that does not handle the signal would die of it and give 143 (128 + 15), so 0 means
  // that it closed down by itself.
  EXPECT_EQ(wait_for(pid), 0) << read_file(err_file);
  const auto lines = lines_of(read_file(trace));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), first_screen_line());
}

TEST_F(Program, AWindowWithoutADisplayStopsWithOneLine) {
  // Nothing names a display or a driver: SDL would fall back on drawing into memory.
  const Result r = dokun({"--data-dir", (tmp_ / "data").string()}, tmp_, {},
                         {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"});
  EXPECT_EQ(r.status, 2) << r.err;
  const auto lines = lines_of(r.err);
  // A single line also means that no library added messages of its own.
  ASSERT_EQ(lines.size(), 1u) << r.err;
  EXPECT_EQ(lines[0].rfind("dokun: no display", 0), 0u) << r.err;
  EXPECT_NE(lines[0].find("--headless"), std::string::npos) << r.err;

  // Asked for by name, the offscreen driver opens a window nobody sees, as asked.
  const pid_t pid = start({"--data-dir", (tmp_ / "data").string(), "--trace", (tmp_ / "t.jsonl").string()},
                          (tmp_ / "stderr.txt").string(),
                          environment({"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=none"}, {"DISPLAY", "WAYLAND_DISPLAY"}));
  ASSERT_NE(pid, 0);
  for (int i = 0; i < 100 && read_file(tmp_ / "t.jsonl").empty(); ++i) usleep(50 * 1000);
  // With 0 seconds this is one look: -2 says that the program was still running, and it is killed
  // in the same call. An exit status here would mean that it had stopped without being asked.
  EXPECT_EQ(wait_at_most(pid, 0), -2) << "it stopped: " << read_file(tmp_ / "stderr.txt");
}

// Asks every top-level window on the X display to close, as a window manager's close button does
// (a WM_DELETE_WINDOW message); how many were asked.
int close_windows(const std::string& display) {
  Display* d = XOpenDisplay(display.c_str());
  if (!d) return 0;
  const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
  const Atom close = XInternAtom(d, "WM_DELETE_WINDOW", False);
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  int asked = 0;
  if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count; ++i) {
      Atom* taken = nullptr;
      int n = 0;
      if (!XGetWMProtocols(d, children[i], &taken, &n)) continue;
      const bool closes = std::find(taken, taken + n, close) != taken + n;
      XFree(taken);
      if (!closes) continue;
      XEvent e{};
      e.xclient.type = ClientMessage;
      e.xclient.window = children[i];
      e.xclient.message_type = protocols;
      e.xclient.format = 32;
      e.xclient.data.l[0] = static_cast<long>(close);
      e.xclient.data.l[1] = CurrentTime;
      XSendEvent(d, children[i], False, NoEventMask, &e);
      ++asked;
    }
    if (children) XFree(children);
  }
  XFlush(d);
  XCloseDisplay(d);
  return asked;
}

// A window run with the machine's sound libraries finding no device.
class WindowRun : public Program {
 protected:
  // How the run is ended: a signal, or its window closed.
  enum class End { Signal, Close };
  int windows_closed = 0;

  // Runs the window for a moment (until its first trace line and a little longer) and ends it.
  Result run(std::vector<std::string> args, End end = End::Signal) {
    Result r;
    VirtualDisplay display;
    if (display.name().empty()) {
      r.status = -3;
      return r;
    }
    write_file(tmp_ / "asound.conf", "");  // alsa-lib knows no card at all
    const char* asan = std::getenv("ASAN_OPTIONS");
    args.insert(args.end(), {"--data-dir", (tmp_ / "data").string(), "--trace", (tmp_ / "t.jsonl").string()});
    const pid_t pid = start(args, (tmp_ / "stderr.txt").string(),
                            environment({"DISPLAY=" + display.name(), "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=alsa",
                                         "ALSA_CONFIG_PATH=" + (tmp_ / "asound.conf").string(),
                                         "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":detect_leaks=0"},
                                        {}));
    if (!pid) return r;
    for (int i = 0; i < 100 && read_file(tmp_ / "t.jsonl").empty(); ++i) usleep(50 * 1000);
    usleep(200 * 1000);
    if (end == End::Close) windows_closed = close_windows(display.name());
    if (end == End::Signal || windows_closed == 0) kill(pid, SIGTERM);
    r.status = wait_at_most(pid, 20);
    r.err = read_file(tmp_ / "stderr.txt");
    return r;
  }
};

TEST_F(WindowRun, WithoutAnAudioDeviceItSaysSoInOneLineOfItsOwn) {
  const Result r = run({});
  if (r.status == -3) GTEST_SKIP() << "no Xvfb to open a window on";
  EXPECT_EQ(r.status, 0);
  const std::vector<std::string> expected = {
      "dokun: warning: no audio device could be opened; the keyboard runs without sound"};
  // The full comparison also fails if the sound libraries print messages of their own beside the
  // warning.
  EXPECT_EQ(lines_of(r.err), expected);
}

TEST_F(WindowRun, VerboseSaysWhatWasOpened) {
  const Result r = run({"--verbose"});
  if (r.status == -3) GTEST_SKIP() << "no Xvfb to open a window on";
  EXPECT_EQ(r.status, 0);
  const auto lines = lines_of(r.err);
  ASSERT_EQ(lines.size(), 5u) << r.err;
  EXPECT_EQ(lines[0], "dokun: video driver: x11");
  EXPECT_EQ(lines[1].rfind("dokun: renderer: ", 0), 0u) << lines[1];
  EXPECT_GT(lines[1].size(), std::string("dokun: renderer: ").size());
  EXPECT_EQ(lines[2].rfind("dokun: warning: no audio device", 0), 0u) << lines[2];
  EXPECT_EQ(lines[3], "dokun: assets: '" + fs::path(DOKUN_ASSET_DIR).lexically_normal().string() + "'");
  EXPECT_EQ(lines[4], "dokun: data folder: '" + (tmp_ / "data").string() + "'");
}

// The wait status of a program that is to end by itself within `seconds`; -1 (and the program
// killed) when it did not.
int wait_status(pid_t pid, int seconds) {
  for (int i = 0; i <= seconds * 20; ++i, usleep(50 * 1000)) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
  }
  kill(pid, SIGKILL);
  wait_for(pid);
  return -1;
}

// The number after "frame": at the start of a trace line.
long frame_of(const std::string& line) { return std::atol(line.c_str() + std::strlen(R"({"frame":)")); }

// Every line of a trace is whole (one object, ended by a newline), and the last says that the run
// ended on the signal, in the last frame traced (when every frame is) or after it.
void expect_ended_whole_on(const fs::path& trace, int sig, const char* name, bool every_frame_traced) {
  const std::string text = read_file(trace);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n') << "the last line is torn: " << text.substr(text.size() - std::min<std::size_t>(text.size(), 80));
  const auto lines = lines_of(text);
  for (const auto& l : lines) {
    ASSERT_TRUE(l.rfind(R"({"frame":)", 0) == 0 && l.back() == '}') << l.substr(0, 80);
  }
  ASSERT_GE(lines.size(), 2u);
  const std::string& end = lines.back();
  EXPECT_EQ(end, R"({"frame":)" + std::to_string(frame_of(end)) + R"(,"event":"end","reason":")" + name + "\"}")
      << "signal " << sig;
  // The frame under way finished before the end.
  const long before = frame_of(lines[lines.size() - 2]);
  if (every_frame_traced) {
    EXPECT_EQ(frame_of(end), before) << lines[lines.size() - 2].substr(0, 80);
  } else {
    EXPECT_GE(frame_of(end), before);
  }
}

// Closing the window ends the program as a signal does: status 0, and a whole trace that ends with
// the reason "close".
TEST_F(WindowRun, ClosingTheWindowEndsTheRunAndItsTrace) {
  const Result r = run({}, End::Close);
  if (r.status == -3) GTEST_SKIP() << "no Xvfb to open a window on";
  ASSERT_EQ(windows_closed, 1);
  EXPECT_EQ(r.status, 0) << r.err;
  expect_ended_whole_on(tmp_ / "t.jsonl", 0, "close", false);
}

struct StopSignal {
  int sig;
  const char* name;
};
const StopSignal kStopSignals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};

// A headless run asked to stop finishes its frame, writes the end with the signal's name and exits
// with 128 + the signal, as shells expect; no trace line is torn and no save is left half done.
TEST_F(Program, AHeadlessRunStoppedByASignalEndsBetweenFrames) {
  // To room0 (which saves the theme), then a dump every frame: long lines written all the time.
  std::string script = "0 touch_down 0 400 240\n1 touch_up 0\n";
  constexpr long kFrames = 200000;
  for (long f = 0; f < kFrames; ++f) script += std::to_string(f) + " dump\n";
  write_file(tmp_ / "dumps.txt", script);
  for (const StopSignal& s : kStopSignals) {
    SCOPED_TRACE(s.name);
    const fs::path trace = tmp_ / "t.jsonl";
    auto args = headless(kFrames);
    args.insert(args.end(), {"--input", (tmp_ / "dumps.txt").string(), "--trace", trace.string()});
    const pid_t pid = start(args, (tmp_ / "stderr.txt").string(), environment({}, {}));
    ASSERT_NE(pid, 0);
    std::error_code ec;
    for (int i = 0; i < 600 && (fs::file_size(trace, ec) < (512 << 10) || ec); ++i) usleep(50 * 1000);
    kill(pid, s.sig);
    const int status = wait_status(pid, 30);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself (wait status " << status << ")";
    EXPECT_EQ(WEXITSTATUS(status), 128 + s.sig) << read_file(tmp_ / "stderr.txt");
    expect_ended_whole_on(trace, s.sig, s.name, true);
    for (const auto& e : fs::directory_iterator(tmp_ / "data"))
      EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    fs::remove(trace);
  }
}

// A window run asked to stop ends the same way, with status 0.
TEST_F(Program, AWindowRunStoppedByASignalEndsBetweenFrames) {
  const char* asan = std::getenv("ASAN_OPTIONS");
  for (const StopSignal& s : kStopSignals) {
    SCOPED_TRACE(s.name);
    const fs::path trace = tmp_ / "t.jsonl";
    const pid_t pid = start({"--data-dir", (tmp_ / "data").string(), "--trace", trace.string(), "--online", "no"},
                            (tmp_ / "stderr.txt").string(),
                            environment({"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=none",
                                         "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":detect_leaks=0"},
                                        {"DISPLAY", "WAYLAND_DISPLAY"}));
    ASSERT_NE(pid, 0);
    for (int i = 0; i < 200 && read_file(trace).empty(); ++i) usleep(50 * 1000);
    usleep(300 * 1000);
    kill(pid, s.sig);
    const int status = wait_status(pid, 30);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself (wait status " << status << ")";
    EXPECT_EQ(WEXITSTATUS(status), 0) << read_file(tmp_ / "stderr.txt");
    expect_ended_whole_on(trace, s.sig, s.name, false);
    fs::remove(trace);
  }
}

}  // namespace
}  // namespace dk
