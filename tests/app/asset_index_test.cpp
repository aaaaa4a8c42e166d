// The asset index's lines, read from text: what a good line is and what each bad one says.
#include <gtest/gtest.h>

#include "app/asset_index.h"

namespace dk::app {
namespace {

// One index goes through both parsers, sounds first and pictures second, as each fills its own
// part of it.
TEST(AssetIndex, ReadsNamesLengthsAndSizes) {
  AssetIndex idx;
  std::string error;
  // Covers what a good text may hold besides entries: a # line, an empty line, a CRLF ending,
  // leading blanks and a tab between name and length. The three names must come out in the order
  // of their lines.
  ASSERT_TRUE(parse_sound_index("# sounds\n\ndugme_ses 0.08\r\nAlla 0.8\n  uzun\t12.5\n", "sounds.txt", idx, error))
      << error;
  EXPECT_EQ(idx.sounds, (std::vector<std::string>{"dugme_ses", "Alla", "uzun"}));
  EXPECT_EQ(idx.sound_seconds.at("uzun"), 12.5);
  ASSERT_TRUE(parse_sprite_index("pad 100 50 3 -2.5 10\n", "sprites.txt", idx, error)) << error;
  ASSERT_EQ(idx.sprites.size(), 1u);
  EXPECT_EQ(idx.sprites[0].first, "pad");
  EXPECT_EQ(idx.sprites[0].second.frames, 3);
  EXPECT_EQ(idx.sprites[0].second.ox, -2.5);
}

TEST(AssetIndex, ABadLineIsRefusedWithItsNumber) {
  // Each line breaks one rule: a missing or extra field, a length that is not finite, negative,
  // too large for a double or in hex, a name with a path, a leading dot or a control byte, a unit
  // after the number.
  const char* bad_sounds[] = {
      "beep",          "beep 1 2",       "beep nan",      "beep inf",   "beep -0.5", "beep 1e999",
      "beep 0x10",     "../beep 1",      ".beep 1",       "be\x1bp 1",  "beep 1s",
  };
  for (const char* text : bad_sounds) {
    AssetIndex idx;
    std::string error;
    const std::string lines = std::string("first 1\n# note\n") + text + "\n";
    EXPECT_FALSE(parse_sound_index(lines, "sounds.txt", idx, error)) << text;
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // rest of the message free.
    EXPECT_EQ(error.rfind("'sounds.txt' line 3: ", 0), 0u) << text << ": " << error;
  }
  const char* bad_sprites[] = {
      "pad 10 10 1 0",     "pad 10 10 1 0 0 0", "pad 0 10 1 0 0",   "pad 10 -1 1 0 0",  "pad 10 10 0 0 0",
      "pad 10.5 10 1 0 0", "pad 10 10 1 nan 0", "pad 10 10 1 0 inf", "pad 10 10 1 nan inf",
      "pad 99999999999 10 1 0 0", "pad/x 10 10 1 0 0",
  };
  for (const char* text : bad_sprites) {
    AssetIndex idx;
    std::string error;
    // Here the empty second line must be counted.
    EXPECT_FALSE(parse_sprite_index(std::string("first 1 1 1 0 0\n\n") + text + "\n", "sprites.txt", idx, error))
        << text;
    EXPECT_EQ(error.rfind("'sprites.txt' line 3: ", 0), 0u) << text << ": " << error;
  }
}

TEST(AssetIndex, SizesFramesOriginsAndLengthsAreInTheirRange) {
  // A sheet (frames side by side) of at most 16384 x 16384, origins within 16384 of the corner.
  const char* good_sprites[] = {"pad 16384 16384 1 0 0", "pad 1 1 16384 0 0", "pad 64 16384 256 -16384 16384",
                                "pad 10 10 1 -0.5 16384"};
  for (const char* text : good_sprites) {
    AssetIndex idx;
    std::string error;
    EXPECT_TRUE(parse_sprite_index(text, "sprites.txt", idx, error)) << text << ": " << error;
  }
  // `says` is how the message goes on after the line number, which shows that the intended rule
  // refused the line.
  struct Case {
    const char* line;
    const char* says;
  };
  // The limit holds for the whole sheet, not for one frame: 8193 fits alone, but two frames make
  // 16386.
  const Case bad_sprites[] = {
      {"pad 40 10 2147483647 0 0", "a picture sheet"},   // 40 x 2147483647 would overflow an int
      {"pad 2147483647 1 2 0 0", "a picture sheet"},
      {"pad 16385 10 1 0 0", "a picture sheet"},
      {"pad 8193 10 2 0 0", "a picture sheet"},
      {"pad 10 16385 1 0 0", "a picture sheet"},
      {"pad 10 10 1 16384.5 0", "an origin"},
      {"pad 10 10 1 0 -1e300", "an origin"},
  };
  for (const Case& c : bad_sprites) {
    AssetIndex idx;
    std::string error;
    EXPECT_FALSE(parse_sprite_index(std::string("first 1 1 1 0 0\n") + c.line + "\n", "sprites.txt", idx, error))
        << c.line;
    EXPECT_EQ(error.rfind("'sprites.txt' line 2: " + std::string(c.says), 0), 0u) << c.line << ": " << error;
  }
  AssetIndex idx;
  std::string error;
  EXPECT_TRUE(parse_sound_index("long 3600\n", "sounds.txt", idx, error)) << error;
  EXPECT_FALSE(parse_sound_index("longer 3600.5\n", "sounds.txt", idx, error));
  EXPECT_EQ(error, "'sounds.txt' line 1: a length is 0 to 3600 seconds");
}

TEST(AssetIndex, ANameListedTwiceIsRefused) {
  AssetIndex idx;
  std::string error;
  // The two lines need not be adjacent, and the message names both of them.
  EXPECT_FALSE(parse_sound_index("a 1\nb 1\na 2\n", "sounds.txt", idx, error));
  EXPECT_EQ(error, "'sounds.txt' line 3: 'a' is listed twice (first on line 1)");
  EXPECT_FALSE(parse_sprite_index("p 1 1 1 0 0\np 2 2 1 0 0\n", "sprites.txt", idx, error));
  EXPECT_EQ(error, "'sprites.txt' line 2: 'p' is listed twice (first on line 1)");
}

TEST(AssetIndex, MissingNamesAreListedOnceAndCounted) {
  AssetIndex idx;
  std::string error;
  ASSERT_TRUE(parse_sound_index("a 1\n", "s", idx, error));
  ASSERT_TRUE(parse_sprite_index("p 1 1 1 0 0\n", "s", idx, error));
  EXPECT_EQ(missing_assets(idx, {"a"}, {"p", "p"}), "");
  // The second b adds nothing, and names that the index holds are left out.
  EXPECT_EQ(missing_assets(idx, {"a", "b", "b", "c"}, {"p", "q"}), "sounds b, c; pictures q");
  std::vector<std::string> many;
  for (int i = 0; i < 20; ++i) many.push_back("n" + std::to_string(i));
  // Twelve names are written out and the other 20 - 12 = 8 only counted. n10 follows n9, so the
  // order is that of the request, not alphabetical.
  EXPECT_EQ(missing_assets(idx, many, {}), "sounds n0, n1, n2, n3, n4, n5, n6, n7, n8, n9, n10, n11 and 8 more");
}

}  // namespace
}  // namespace dk::app
