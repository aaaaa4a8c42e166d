// The rhythms of the loops: drum patterns in the usul (rhythmic cycle) that each rhythm picture
// names, one step a sixteenth note. A darbuka line is düm (D, the deep centre stroke), tek
// (T, the rim) and ka (K, the soft other-hand rim stroke), on the loop's darbuka (large, small
// or copper); B and S are the davul's tokmak and çubuk, M the def, Z the zil, Q the kaşık.
// Level 1 lines make the plain rhythm, level 2 lines make it busier (ghost strokes, def, zil,
// hats), level 3 lines add a fill in the last bar of four and a crash or zil on the first.
#include "assets/sound_catalogue.h"

namespace dk::snd {

namespace {

Lane lane(int level, char role, std::string steps) { return Lane{level, role, std::move(steps), 0, 0}; }
// A line that plays only in the last bar of every `every` bars.
Lane fill(char role, std::string steps, int every = 4) { return Lane{3, role, std::move(steps), every, every - 1}; }
// A line that plays only in the first bar of every `every` bars.
Lane first(char role, std::string steps, int every = 4) { return Lane{3, role, std::move(steps), every, 0}; }

std::vector<Groove> make() {
  std::vector<Groove> g;

  // Çiftetelli: the 8/4 cycle D--T--T-D-D-T--- (in eighths), here two bars of 4/4.
  g.push_back({"ctll", "ctll", "çiftetelli, 8/4 over two bars", 16, {
      lane(1, 'D', "X...............|X...x..........."),
      lane(1, 'T', "......x.....x...|........x......."),
      lane(2, 'K', "..o.o...o.o...o.|..o...o...o.o.o."),
      lane(2, 'M', "x.o.x.o.x.o.x.o."),
      lane(2, 'Z', "x.......x......."),
      fill('T', "........x.x.rrrr"),
      first('X', "X..............."),
  }});
  // Çiftetelli as dance pop: davul and claps on the cycle, hats.
  g.push_back({"ctll2", "ctll", "çiftetelli with davul and claps", 16, {
      lane(1, 'B', "X...............|X...X..........."),
      lane(1, 'C', "......x.....x...|........x......."),
      lane(1, 'H', "x.x.x.x.x.x.x.x."),
      lane(2, 'T', "......x.....x...|........x......."),
      lane(2, 'K', "..o.o...o.o...o.|..o...o...o.o.o."),
      lane(2, 'O', "..............x.|..............x."),
      fill('N', "........x.xrrrrr"),
      first('X', "X..............."),
  }});
  // Halay: davul, the big drum's tokmak (B) and the thin çubuk (S), with def.
  g.push_back({"hll", "hll", "halay, davul and def", 16, {
      lane(1, 'B', "X.....x.X.......|X.....x.X...x..."),
      lane(1, 'S', "....x.......x.x."),
      lane(2, 'S', "..o.....o.....o."),
      lane(2, 'M', "x.x.x.x.x.x.x.x."),
      fill('B', "X.x.X.x.X.X.XXXX"),
      first('X', "X..............."),
  }});
  // Halay in 2/4, the fast part of a Sivas or Diyarbakır halay.
  g.push_back({"hll2", "hll", "halay in 2/4, davul", 8, {
      lane(1, 'B', "X..x..x."),
      lane(1, 'S', "..x...xx"),
      lane(2, 'M', "x.x.x.x."),
      lane(2, 'S', "o...o..."),
      fill('B', "X.X.XXXX"),
      first('X', "X.......", 8),
  }});
  // Ankara havası: a bouncing 2/4 with kaşık (spoons).
  g.push_back({"anks", "anks", "Ankara havası, 2/4 with kaşık", 8, {
      lane(1, 'D', "X...x..."),
      lane(1, 'T', "..x...xx"),
      lane(1, 'Q', "x.xxx.xx"),
      lane(2, 'K', ".o...o.."),
      lane(2, 'M', "x.x.x.x."),
      fill('T', "rrrrX.X."),
      first('X', "X.......", 8),
  }});
  // Roman havası: 9/8 as 2+2+2+3.
  g.push_back({"rmn", "rmn", "roman havası, 9/8 (2+2+2+3)", 18, {
      lane(1, 'D', "X...........x....."),
      lane(1, 'T', "....x...x.....x.x."),
      lane(2, 'K', "..o...o...o......o"),
      lane(2, 'M', "x...x...x...x.x.x."),
      lane(2, 'C', "....x...x.....x..."),
      fill('T', "........x.x.x.rrrr"),
      first('X', "X................."),
  }});
  // Karşılama: 9/8 as 2+2+2+3, statelier, with davul and zil.
  g.push_back({"kard", "kard", "karşılama, 9/8 (2+2+2+3)", 18, {
      lane(1, 'D', "X.......x........."),
      lane(1, 'T', "....x.......x...x."),
      lane(1, 'B', "X.......x........."),
      lane(2, 'K', "..o...o...o...o..."),
      lane(2, 'M', "x.x.x.x.x.x.x.x.x."),
      lane(2, 'Z', "x.......x........."),
      fill('T', "x.x.x.x.rrrrrrX..."),
      first('X', "X................."),
  }});
  // Arabesk on maksum: D T - T D - T - (in eighths).
  g.push_back({"arabb", "arabb", "arabesk on maksum, 4/4", 16, {
      lane(1, 'D', "X.......x......."),
      lane(1, 'T', "..x...x.....x..."),
      lane(2, 'K', "....o.....o...o."),
      lane(2, 'M', "x.x.x.x.x.x.x.x."),
      lane(2, 'Z', "x.......x......."),
      fill('T', "........rrrrX.X."),
      first('X', "X..............."),
  }});
  // Slow arabesk on masmudi kebir: D D - - T - - - D - T - T - - - (8/4 in eighths).
  g.push_back({"arabb2", "arabb", "slow arabesk on masmudi, 8/4 over two bars", 16, {
      lane(1, 'D', "X.x.............|X..............."),
      lane(1, 'T', "........x.......|....x...x......."),
      lane(2, 'K', "....o.o...o.o.o.|..o...o.....o.o."),
      lane(2, 'B', "X.x.............|X..............."),
      lane(2, 'Z', "x.......x......."),
      fill('T', "........x.x.rrrr"),
      first('X', "X..............."),
  }});
  // Arabesk as fantezi pop: maksum on darbuka over kick, claps and hats.
  g.push_back({"arabb3", "arabb", "arabesk fantezi, maksum with kick and claps", 16, {
      lane(1, 'B', "X.......X......."),
      lane(1, 'C', "....x.......x..."),
      lane(1, 'D', "X.......x......."),
      lane(1, 'T', "..x...x.....x..."),
      lane(2, 'H', "x.x.x.x.x.x.x.x."),
      lane(2, 'K', "....o.....o...o."),
      fill('N', "........x.x.rrrr"),
      first('X', "X..............."),
  }});
  // Slow: a ballad in 4/4.
  g.push_back({"slowwa", "slowwa", "slow 4/4 ballad", 16, {
      lane(1, 'B', "X.......x.x....."),
      lane(1, 'N', "....x.......x..."),
      lane(1, 'H', "x.x.x.x.x.x.x.x."),
      lane(2, 'K', "..o...o...o...o."),
      lane(2, 'M', "....x.......x..."),
      fill('L', "........x.x....."),
      fill('F', "............x.xx"),
      first('X', "X..............."),
  }});
  // Slow in 6/8.
  g.push_back({"slowwa2", "slowwa", "slow 6/8 ballad", 12, {
      lane(1, 'B', "X.....x....."),
      lane(1, 'N', "......X....."),
      lane(1, 'H', "x.x.x.x.x.x."),
      lane(2, 'K', "..o.o...o.o."),
      lane(2, 'M', "......x....."),
      fill('L', "......x.x.x."),
      fill('F', "..........xx"),
      first('X', "X..........."),
  }});
  // A four-four: pop beat with a darbuka line.
  g.push_back({"dorttt", "dorttt", "four-four pop beat with darbuka", 16, {
      lane(1, 'B', "X.....x.X......."),
      lane(1, 'C', "....x.......x..."),
      lane(1, 'H', "x.x.x.x.x.x.x.x."),
      lane(2, 'D', "X.......x......."),
      lane(2, 'T', "..x...x...x...x."),
      lane(2, 'O', "..............x."),
      fill('N', "........x.x.rrrr"),
      first('X', "X..............."),
  }});
  // A four-four on the floor.
  g.push_back({"dorttt2", "dorttt", "four-four on the floor", 16, {
      lane(1, 'B', "X...X...X...X..."),
      lane(1, 'N', "....x.......x..."),
      lane(1, 'H', "..x...x...x...x."),
      lane(2, 'M', "o.x.o.x.o.x.o.x."),
      lane(2, 'K', "...o..o....o..o."),
      fill('T', "x.x.x.x.rrrrrrrr"),
      first('X', "X..............."),
  }});
  // A plain four-four: davul, çubuk and def.
  g.push_back({"dorttt3", "dorttt", "plain four-four, davul and def", 16, {
      lane(1, 'B', "X.......X......."),
      lane(1, 'S', "....x.......x..."),
      lane(1, 'M', "x.x.x.x.x.x.x.x."),
      lane(2, 'D', "X.....x.X......."),
      lane(2, 'T', "....x.......x.x."),
      lane(2, 'V', "oooooooooooooooo"),
      fill('D', "........X.x.rrrr"),
      first('X', "X..............."),
  }});
  // Darbuka on saidi: D T - D D - T - (in eighths).
  g.push_back({"darvaht", "darvaht", "darbuka on saidi, 4/4", 16, {
      lane(1, 'D', "X.....x.X......."),
      lane(1, 'T', "..x.........x..."),
      lane(2, 'K', "....o.....o...o."),
      lane(2, 'Z', "x.......x......."),
      fill('T', "....x.x.rrrrrrrr"),
      first('Z', "X..............."),
  }});
  // Darbuka on malfuf, a fast 2/4: D - - T - - T -.
  g.push_back({"darvaht2", "darvaht", "darbuka on malfuf, 2/4", 8, {
      lane(1, 'D', "X......."),
      lane(1, 'T', "...x..x."),
      lane(2, 'K', ".o..oo.o"),
      fill('T', "rrrrX.X."),
      first('Z', "X.......", 8),
  }});
  // Darbuka solo with rolls, 4/4.
  g.push_back({"darvaht3", "darvaht", "darbuka with rolls, 4/4", 16, {
      lane(1, 'D', "X.......X..x...."),
      lane(1, 'T', "....x.x.....x.x."),
      lane(1, 'K', "..o.......o....."),
      lane(2, 'K', "..r.......r....o"),
      lane(2, 'Z', "x...............|........x......."),
      fill('T', "x.x.x.x.rrrrrrrr"),
      first('Z', "X..............."),
  }});
  // Türkü in aksak 7/8 (2+2+3).
  g.push_back({"tuu", "tuu", "türkü in aksak 7/8 (2+2+3)", 14, {
      lane(1, 'D', "X.......x....."),
      lane(1, 'T', "....x.....x.x."),
      lane(2, 'B', "X.......x....."),
      lane(2, 'K', "..o...o......."),
      lane(2, 'M', "x.x.x.x.x.x.x."),
      fill('T', "x.x.x.x.rrrrrr"),
      first('X', "X............."),
  }});
  // Türkü in 5/8 (2+3).
  g.push_back({"tuu2", "tuu", "türkü in 5/8 (2+3)", 10, {
      lane(1, 'D', "X........."),
      lane(1, 'T', "....x...x."),
      lane(2, 'K', "..o...o..."),
      lane(2, 'B', "X........."),
      lane(2, 'M', "x.x.x.x.x."),
      fill('T', "x.x.rrrrrr"),
      first('X', "X.........", 8),
  }});
  // Ek 1: a 2/4 oyun havası with claps.
  g.push_back({"ek_1", "ek_1", "2/4 oyun havası with claps", 8, {
      lane(1, 'B', "X...X..."),
      lane(1, 'C', "..x...x."),
      lane(1, 'T', "..x...x."),
      lane(2, 'M', "oxoxoxox"),
      lane(2, 'K', ".o.o.o.o"),
      fill('T', "x.x.rrrr"),
      first('X', "X.......", 8),
  }});
  // Ek 2: a 6/8 oyun havası.
  g.push_back({"ek2", "ek2", "6/8 oyun havası", 12, {
      lane(1, 'D', "X.....X....."),
      lane(1, 'T', "...x....x.x."),
      lane(2, 'K', ".o...o.o...."),
      lane(2, 'M', "x.x.x.x.x.x."),
      lane(2, 'C', "...x.....x.."),
      fill('T', "x.x.x.rrrrrr"),
      first('X', "X..........."),
  }});
  // Trrr: darbuka rolls on a 4/4.
  g.push_back({"trrr", "trrr", "darbuka rolls on a 4/4", 16, {
      lane(1, 'D', "X.......X......."),
      lane(1, 'T', "....x.......x.x."),
      lane(1, 'K', "..rr..r...rr...r"),
      lane(2, 'M', "x.x.x.x.x.x.x.x."),
      lane(2, 'B', "X.......X......."),
      fill('T', "rrrrrrrrrrrrX.X."),
      first('X', "X..............."),
  }});
  // Sıra: the sıra gecesi's aksak 10/8 (3+2+2+3).
  g.push_back({"sira", "sira", "sıra gecesi, aksak 10/8 (3+2+2+3)", 20, {
      lane(1, 'D', "X.........x........."),
      lane(1, 'T', "......x.......x...x."),
      lane(2, 'K', "..o.o...o...o...o..."),
      lane(2, 'M', "x.x.x.x.x.x.x.x.x.x."),
      lane(2, 'Z', "x.....x...x...x....."),
      fill('T', "..........x.x.rrrrrr"),
      first('X', "X..................."),
  }});
  // Uzun: the long accent, a def roll under zil strokes.
  g.push_back({"uzun", "", "long accent: a def roll with zil", 16, {
      lane(1, 'M', "rrrrrrrrrrrrrrrr"),
      lane(1, 'Z', "x.......x......."),
  }});
  return g;
}

}  // namespace

const std::vector<Groove>& grooves() {
  static const std::vector<Groove> g = make();
  return g;
}

}  // namespace dk::snd
