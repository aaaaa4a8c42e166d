// The rules on a drawn frame, and the tables that say which objects lie over others on purpose.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "tests/audit/audit.h"

namespace dk::audit {

namespace {

constexpr double kMinTarget = 40;          // touch targets at least 40 x 40
constexpr double kMinCapHeight = 8;        // 11 px type; heights are measured to a tenth of a pixel
constexpr double kMinXHeight = 6;          // the x-height of 11 px type
constexpr double kMinContrast = 4.5;       // WCAG for normal text
constexpr double kCovers = 0.5;            // a pixel drawn at least half opaque covers what is under it
constexpr double kShownShare = 0.15;       // a control shows when this share of its box is its own drawing
constexpr double kTextCovered = 0.1;       // a text whose ink box is covered this far cannot be read
constexpr double kPressedContrast = 1.25;  // a pressed key differs this much from an unpressed one

// ---- the keyboard's touch keys: read from the virtual keys the key controller registers ----

// What each key code is to a player.
const std::map<int, std::string>& key_names() {
  static const std::map<int, std::string> n = {
      {96, "note key low do"},   {37, "note key low re"},   {38, "note key low mi"},   {40, "note key low fa"},
      {39, "note key low sol"},  {97, "note key low la"},   {98, "note key low si"},   {99, "note key high do"},
      {100, "note key high re"}, {101, "note key high mi"}, {102, "note key high fa"}, {103, "note key high sol"},
      {120, "bend key -3%"},     {121, "bend key -2%"},     {32, "bend key -1%"},      {16, "bend key +1%"},
      {36, "bend key +2%"},      {27, "bend key +3%"},
  };
  return n;
}

bool matches(const std::regex& r, const std::string& s) { return std::regex_match(s, r); }

// ---- parts of a control: lights and marks drawn over the control they belong to ----

struct Part {
  std::regex part, control;
};
const std::vector<Part>& parts() {
  static const std::vector<Part> p = {
      {std::regex("ses_isik"), std::regex("s\\d+|s_\\d+")},                // the selected instrument
      {std::regex("ses_mes_isik"), std::regex("sesbank_.*|ses_bank_.*")},  // the current sound bank
      {std::regex("ritimisik"), std::regex("bank[A-E]_.*|bbank[a-e]")},    // the current rhythm bank
      {std::regex("sayi_isik"), std::regex("aa_\\d+.*")},                  // the playing slot
      {std::regex("tus_kapa_isik"), std::regex("tus_kapa")},               // the ring that marks the area
      {std::regex("diyez_isik"), std::regex("tus_aca.*")},                 // the sharp's light
      {std::regex("isaret_bukme"), std::regex("bend key .*")},            // the bend keys' marks
      {std::regex("isaret_var\\d"), std::regex("o_varvar\\d_acik")},      // the variation buttons' numbers
  };
  return p;
}
bool part_of(const std::string& by, const std::string& control) {
  for (const Part& p : parts())
    if (matches(p.part, by) && matches(p.control, control)) return true;
  return false;
}

// ---- what lies over what on purpose, and why ----

struct Allowed {
  std::regex over, under;
  const char* reason;
  bool hides;  // hides the text under it on purpose; otherwise the text must read through it
};
const std::vector<Allowed>& allowed_covers() {
  static const std::vector<Allowed> a = {
      {std::regex("altin_tus"), std::regex("note key .*"), "the theme's key skin is a picture of the keys, laid over them",
       false},
      {std::regex("yazilari_doremi"), std::regex("note key .*"), "the do-re-mi panel writes the note names on the keys",
       false},
      {std::regex("doremi_durdurucu_.*"), std::regex("note key .*"),
       "the do-re-mi panel's stoppers lie across the keys, where the panel rests", false},
      {std::regex("o_altin_sayilar"), std::regex("aa_\\d+.*"),
       "the theme's numerals are the slots' own numbers, in the theme's material", true},
      {std::regex("o_camlar|o_cam_parlaklik|o_ekran2|o_ekran_isik"), std::regex("o_ekran_ses"),
       "the theme's glass and the display's light lie over the instrument display", false},
      {std::regex("o_ekran_arka|o_face|o_web|o_ayarlar|o_acik_ietsim|o_cikis_tusu|o_geriy"), std::regex("banka_ekrani"),
       "the settings panel lies over the bank display, which it keeps blank", true},
      {std::regex("o_tekrarla|o_daha_gosterme"), std::regex("note key .*"),
       "the tutorial's end buttons stand where the tutorial puts them, over the high keys, and take their touches",
       true},
      {std::regex(".*"), std::regex("o_ef\\d|o_pirilti.*|buu|o_efekt1"),
       "a drifting decoration passes behind what stands in its way", true},
  };
  return a;
}

// Overlays: they may cover what lies under them wholly (it is out of play while they show), never
// in part. The parts of one overlay count together.
struct Overlay {
  std::regex what;
  const char* reason;
};
const std::vector<Overlay>& overlays() {
  static const std::vector<Overlay> o = {
      {std::regex("o_tanits"), "the introduction overlay dims the intro screen around its panel"},
      {std::regex("arka_rek_acik|yes_rek_acik|no_rek_acik"),
       "the advertisement prompt dims the screen around its box while it shows"},
      {std::regex("acildilar"), "the notice lies over the instrument controls while it shows"},
      {std::regex("interstitial"), "the full-screen advertisement covers everything until closed"},
  };
  return o;
}
constexpr double kWhollyCovered = 0.95;  // an overlay over this share of a box covers it wholly
constexpr double kTouchesOnly = 0.02;    // and under this share only touches its edge

struct Reason {
  std::regex what;
  const char* reason;
};
struct ReasonPair {
  std::regex a, b;
  const char* reason;
};
const std::vector<ReasonPair>& allowed_overlaps() {
  static const std::vector<ReasonPair> a = {
      {std::regex("bend key .*"), std::regex("bend key .*"),
       "the bend keys stand 25 apart and are 32 high: neighbours share a band 7 high"},
      {std::regex("note key low la"), std::regex("note key low si"), "low la and low si share one column"},
      {std::regex("o_tekrarla|o_daha_gosterme"), std::regex("note key .*"),
       "the tutorial's end buttons take their touches: the keys under them do not sound"},
      {std::regex("yes_rek_acik|no_rek_acik"), std::regex("o_tan\\d"),
       "the prompt's answers take their touches: a tutorial hint under one does not answer it"},
  };
  return a;
}
const std::vector<Reason>& allowed_sizes() {
  static const std::vector<Reason> a = {
      {std::regex("bend key .*"), "the bend keys are 50 x 32 by the key controller's table"},
  };
  return a;
}

// Text that no one has to read, which WCAG leaves out of its contrast rule: pure decoration and
// logotypes.
const std::vector<Reason>& incidental_text() {
  static const std::vector<Reason> a = {
      {std::regex("o_ef\\d"), "a drifting musical sign, pure decoration"},
      {std::regex("o_kelsu_logo"), "the maker's logotype"},
  };
  return a;
}

// Things a player reads that are not controls: each must show, uncovered, like a control.
const std::regex kIndicators(
    "o_ekran_ses|ses_bank|o_ekran_ritims|o_ritt|bankalar|start_efeki|o_yuz20|tema_isim|banka_ekrani|"
    "object16|o_ak\\d|ritim_atak\\d");

// Controls whose picture is their mark: a sign every player knows, or the thing itself.
const std::vector<Reason>& marked_by_picture() {
  static const std::vector<Reason> a = {
      {std::regex("cikis_ac|o_cikis_tusu|o_gerisa2|o_hayir"), "a close or exit sign"},
      {std::regex("powder"), "the power sign"},
      {std::regex("o_youtb"), "the play sign of the video channel"},
      {std::regex("faceye|o_face"), "the sign of the social page"},
      {std::regex("webe|o_web"), "the globe of the web site"},
      {std::regex("o_ayarlar|o_ayar_tutamak"), "the gear of the settings"},
      {std::regex("o_geriy|ops_geri"), "the back arrow"},
      {std::regex("art_|eksi"), "plus and minus"},
      {std::regex("stopp"), "the stop sign"},
      {std::regex("o_kirmizi|o_sari|o_yesil|o_mavi|o_mor|o_pembe|o_yavruagzi"), "the colour it chooses"},
      {std::regex("o_teker_renk|object23|object30|tempo_secici"), "a knob that turns or slides under the finger"},
      {std::regex("note key .*"), "the do-re-mi panel names every key"},
      {std::regex("o_kus"), "the bird, a picture that is what it says"},
  };
  return a;
}
// Controls that may look the same: they do the same.
const std::vector<Reason>& alike_on_purpose() {
  static const std::vector<Reason> a = {
      {std::regex("aa5|ddoksans|aa4|yuzonn|aa1|yuzoyusss|aa2|yyuzotuz"), "two buttons set each of these tempo steps"},
      {std::regex("s\\d+|s_\\d+"), "instrument buttons carry the names of their instruments, which repeat"},
  };
  return a;
}

// Controls that form one set: their marks are read together, so they are of one size.
const std::vector<Reason>& sets_of_one_size() {
  static const std::vector<Reason> a = {
      {std::regex("a_1|a_2|a1|a2|a3"), "the fine-tune buttons"},
      {std::regex("aa6|aa5|ddoksans|aa4|yuzonn|aa7duz|aa1|yuzoyusss|aa2|yyuzotuz|aa3|ab3|ab4"), "the tempo buttons"},
      {std::regex("aa_\\d+_bos|aa_\\d+"), "the rhythm slots"},
      {std::regex("sesbank_._(kapali|acik)|ses_bank_._acik"), "the sound banks"},
  };
  return a;
}
constexpr double kSameSize = 1.0;  // cap heights of one set differ by less than this

// Tutorial hints and what each asks the player to touch: its arrow ends on it.
struct Pointer {
  const char* hint;
  const char* target;
};
const Pointer kPointers[] = {
    {"o_tan2", "o_bbb"}, {"o_tan3", "bbanka"}, {"o_tan5", "o_varvar3_acik"}, {"o_tan6", "tus_kapa"},
};

std::string fmt(double v, int digits = 1) {
  std::ostringstream o;
  o.setf(std::ios::fixed);
  o.precision(digits);
  o << v;
  return o.str();
}

bool overlap(const Area& a, const Area& b) { return a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b; }
bool inside(const Area& a, double x, double y) { return x >= a.l && x < a.r && y >= a.t && y < a.b; }
Area clip_to_screen(const Area& a) {
  return {std::max(a.l, 0.0), std::max(a.t, 0.0), std::min(a.r, 1.0 * kScreenW), std::min(a.b, 1.0 * kScreenH)};
}
std::string where(const Area& a) {
  return "(" + fmt(a.l, 0) + "," + fmt(a.t, 0) + ")-(" + fmt(a.r, 0) + "," + fmt(a.b, 0) + ")";
}

// A draw call of an instance's own picture where it stands: its box is the instance's hit area.
RecordingRenderer::Cmd picture_of(const Instance& i) {
  RecordingRenderer::Cmd c{};
  c.kind = RecordingRenderer::Cmd::Sprite;
  c.name = i.sprite;
  c.x = i.x;
  c.y = i.y;
  c.xscale = i.xscale;
  c.yscale = i.yscale;
  return c;
}

// Colours: the catalogue's 0xRRGGBB, the draw call's BGR blend.
std::uint32_t tinted(std::uint32_t rgb, int bgr) {
  const int r = static_cast<int>((rgb >> 16) & 0xff) * (bgr & 0xff) / 255;
  const int g = static_cast<int>((rgb >> 8) & 0xff) * ((bgr >> 8) & 0xff) / 255;
  const int b = static_cast<int>(rgb & 0xff) * ((bgr >> 16) & 0xff) / 255;
  return static_cast<std::uint32_t>((r << 16) | (g << 8) | b);
}

enum class Kind { Control, Key, Indicator };

struct Target {
  std::string name;   // the type, or the key's name
  InstanceId id = 0;  // 0 for a touch key
  std::string sprite;
  Area box;
  Kind kind = Kind::Control;
};

// A line of text as a draw call puts it on the screen.
struct PlacedText {
  std::size_t call;
  const TextLine* line;
  Area ink;
  double baseline;
};

class Checker {
 public:
  Checker(AuditContext& ctx, World& w, const std::vector<Drawn>& drawn, const Image& frame, Finding& f)
      : ctx_(ctx), w_(w), drawn_(drawn), frame_(frame), f_(f) {
    for (const Drawn& d : drawn_) boxes_.push_back(pics().box(d.cmd));
    place_texts();
  }

  void run() {
    collect_targets();
    for (const Target& t : targets_)
      if (!under_overlay(t)) check_seen(t);
    check_layout();
    for (const PlacedText& t : texts_) check_text(t);
    check_marks();
    check_pointers();
    check_on_screen();
    check_margins();
    check_lights();
    check_sizes();
    check_overlays_opaque();
  }
  double min_cap_height = kMinCapHeight;

 private:
  Pictures& pics() { return *ctx_.pictures; }

  // Every line of text of every draw call, where the call puts it.
  void place_texts() {
    for (std::size_t j = 0; j < drawn_.size(); ++j) {
      const Drawn& d = drawn_[j];
      const auto& c = d.cmd;
      if (c.kind != RecordingRenderer::Cmd::Sprite || c.alpha < 0.05) continue;
      auto it = ctx_.texts.find(c.name);
      const SpriteInfo* s = pics().info(c.name);
      if (it == ctx_.texts.end() || !s) continue;
      const int frames = std::max(1, s->frames);
      const int fr = ((c.frame % frames) + frames) % frames;
      for (const TextLine& line : it->second) {
        if (line.frame != fr) continue;
        if (c.angle != 0) {
          f_.texts.push_back("'" + line.text + "' (" + c.name + " of " + d.by + "): turned, not measured");
          continue;
        }
        double sx = c.xscale, sy = c.yscale, ox = s->ox, oy = s->oy;
        if (d.by == "banner") {  // stretched over the banner's place
          sx = c.x2 / s->w;
          sy = c.y2 / s->h;
          ox = oy = 0;
        }
        auto map_x = [&](double u) { return c.x + (u - ox) * sx; };
        auto map_y = [&](double v) { return c.y + (v - oy) * sy; };
        const Area ink{std::min(map_x(line.ink.l), map_x(line.ink.r)), std::min(map_y(line.ink.t), map_y(line.ink.b)),
                       std::max(map_x(line.ink.l), map_x(line.ink.r)), std::max(map_y(line.ink.t), map_y(line.ink.b))};
        texts_.push_back({j, &line, ink, map_y(line.baseline)});
      }
    }
  }

  void collect_targets() {
    bool keys = false;
    for (Instance* i : w_.instances()) {
      if (!i->alive || !i->active) continue;
      if (i->is("o_ses_kontrol")) keys = true;
      const bool touch = i->type->press || i->type->hold || i->type->release;
      const bool reads = matches(kIndicators, i->name());
      if (!touch && !reads) continue;
      if (i->sprite.empty() || !pics().info(i->sprite)) continue;  // no picture: no hit area, nothing to see
      const RecordingRenderer::Cmd c = picture_of(*i);
      // A picture that shows the empty picture is absent (a theme skin in a theme without it, a
      // blank display).
      if (i->sprite == "kenar") {
        f_.excused.push_back(i->name() + " shows the empty picture: absent from this state");
        continue;
      }
      targets_.push_back({i->name(), i->id, i->sprite, pics().box(c), touch ? Kind::Control : Kind::Indicator});
    }
    if (keys)
      for (const Input::KeyRect& k : w_.input().vkeys()) {
        auto name = key_names().find(k.code);
        const std::string n = name == key_names().end() ? "key " + std::to_string(k.code) : name->second;
        targets_.push_back({n, 0, "", {k.x, k.y, k.x + k.w, k.y + k.h}, Kind::Key});
      }
  }

  // Whether draw call j belongs to target t: drawn by it, or a light or mark that belongs to it.
  bool own(const Target& t, std::size_t j) {
    const Drawn& d = drawn_[j];
    if (t.kind == Kind::Key) {
      if (d.by == "o_ses_kontrol") return true;
    } else if (d.id == t.id) {
      return true;
    }
    return overlap(boxes_[j], t.box) && part_of(d.by, t.name);
  }
  bool self_drawn(const Target& t, std::size_t j) const {
    return t.kind == Kind::Key ? drawn_[j].by == "o_ses_kontrol" : drawn_[j].id == t.id;
  }

  const Allowed* allowed_cover(const std::string& over, const std::string& under) {
    const std::string key = over + "\n" + under;
    auto it = allowed_cache_.find(key);
    if (it != allowed_cache_.end()) return it->second;
    const Allowed* why = nullptr;
    for (const Allowed& a : allowed_covers())
      if (matches(a.over, over) && matches(a.under, under)) {
        why = &a;
        break;
      }
    allowed_cache_[key] = why;
    return why;
  }

  // Draw calls that lie over part of a box.
  struct Over {
    std::size_t call;
    const Allowed* allowed;
  };
  // The calls drawn after `after` that lie over the box and are not the target's own.
  std::vector<Over> drawn_over(const Target& t, long after, const Area& box) {
    std::vector<Over> v;
    for (std::size_t j = static_cast<std::size_t>(after + 1); j < drawn_.size(); ++j)
      if (overlap(boxes_[j], box) && !own(t, j)) v.push_back({j, allowed_cover(drawn_[j].by, t.name)});
    return v;
  }
  // The first of them that covers the point (allowed coverings too, or not), or -1.
  long cover_at(const std::vector<Over>& over, double x, double y, bool count_allowed) {
    for (const Over& o : over) {
      if (!count_allowed && o.allowed) continue;
      if (pics().opacity_at(drawn_[o.call].cmd, x, y) >= kCovers) return static_cast<long>(o.call);
    }
    return -1;
  }

  // The overlay a draw call is part of, or -1.
  int overlay_of(const std::string& by) {
    auto it = overlay_cache_.find(by);
    if (it != overlay_cache_.end()) return it->second;
    int k = -1;
    for (std::size_t o = 0; o < overlays().size(); ++o)
      if (matches(overlays()[o].what, by)) k = static_cast<int>(o);
    overlay_cache_[by] = k;
    return k;
  }
  // The share of an area covered by the overlay that covers most of it, counting the calls drawn
  // after `after`, other than those of the overlay `own` (an overlay does not cover its own parts).
  struct Under {
    int overlay = -1;
    double share = 0;
  };
  Under overlay_share(const Area& area, long after, int own) {
    Under best;
    const Area a = clip_to_screen(area);
    if (a.w() <= 0 || a.h() <= 0) return best;
    for (int o = 0; o < static_cast<int>(overlays().size()); ++o) {
      if (o == own) continue;
      std::vector<std::size_t> calls;
      for (std::size_t j = static_cast<std::size_t>(after + 1); j < drawn_.size(); ++j)
        if (overlay_of(drawn_[j].by) == o && overlap(boxes_[j], a)) calls.push_back(j);
      if (calls.empty()) continue;
      long covered = 0, total = 0;
      for (double y = std::floor(a.t) + 0.5; y < a.b; y += 1)
        for (double x = std::floor(a.l) + 0.5; x < a.r; x += 1) {
          ++total;
          double clear = 1;
          for (std::size_t j : calls) clear *= 1 - pics().opacity_at(drawn_[j].cmd, x, y);
          if (1 - clear >= kCovers) ++covered;
        }
      const double share = total ? static_cast<double>(covered) / total : 0;
      if (share > best.share) best = {o, share};
    }
    return best;
  }
  // An overlay over a target: wholly (the target is out of play, and excused), in part (a fault),
  // or not at all. True when the target needs no further check.
  bool under_overlay(const Target& t) {
    long last = -1;
    for (std::size_t j = 0; j < drawn_.size(); ++j)
      if (self_drawn(t, j)) last = static_cast<long>(j);
    const Under u = overlay_share(t.box, last, overlay_of(t.name));
    if (u.share >= kWhollyCovered) {
      out_of_play_.insert(t.name + "\n" + std::to_string(t.id) + where(t.box));
      f_.excused.push_back(t.name + " lies wholly under an overlay: " + overlays()[u.overlay].reason);
      return true;
    }
    if (u.share > kTouchesOnly) {
      f_.faults.push_back(std::string("overlay: ") + overlays()[u.overlay].reason + ", but covers only " + fmt(100 * u.share, 0) +
                          "% of " + t.name + " " + where(t.box) + ": an overlay covers a control wholly or not at all");
      return true;
    }
    return false;
  }
  bool out_of_play(const Target& t) const {
    return out_of_play_.count(t.name + "\n" + std::to_string(t.id) + where(t.box)) > 0;
  }

  // Rule 1: a control (and a thing a player reads) shows, and nothing covers its centre.
  void check_seen(const Target& t) {
    const Area box = clip_to_screen(t.box);
    const char* kind = t.kind == Kind::Indicator ? "indicator " : "";
    (t.kind == Kind::Indicator ? f_.indicators : f_.controls).push_back(t.name + " " + where(t.box));
    if (box.w() <= 0 || box.h() <= 0) {
      f_.faults.push_back("rule 1: " + std::string(kind) + t.name + " lies off the screen " + where(t.box));
      return;
    }
    long last = -1;  // the target's own last draw call (its lights may come later)
    std::vector<std::size_t> mine;
    for (std::size_t j = 0; j < drawn_.size(); ++j) {
      if (self_drawn(t, j)) last = static_cast<long>(j);
      if (overlap(boxes_[j], box) && own(t, j)) mine.push_back(j);
    }
    const std::vector<Over> over = drawn_over(t, last, box);
    long shown = 0, total = 0;
    for (double y = std::floor(box.t) + 0.5; y < box.b; y += 1)
      for (double x = std::floor(box.l) + 0.5; x < box.r; x += 1) {
        ++total;
        double clear = 1;
        for (std::size_t j : mine) clear *= 1 - pics().opacity_at(drawn_[j].cmd, x, y);
        if (1 - clear < kCovers) continue;
        if (cover_at(over, x, y, false) >= 0) continue;
        ++shown;
      }
    const double share = total ? static_cast<double>(shown) / total : 0;
    if (share < kShownShare)
      f_.faults.push_back("rule 1: " + std::string(kind) + t.name + " is not visible (" + fmt(100 * share, 0) +
                          "% of its box " + where(t.box) + " shows it)");
    const double cx = (box.l + box.r) / 2, cy = (box.t + box.b) / 2;
    const long c = cover_at(over, cx, cy, true);
    if (c >= 0) {
      const Allowed* why = allowed_cover(drawn_[c].by, t.name);
      if (why)
        f_.excused.push_back(drawn_[c].by + " over " + t.name + ": " + why->reason);
      else
        f_.faults.push_back("rule 1: the centre of " + std::string(kind) + t.name + " " + where(t.box) +
                            " is covered by " + drawn_[c].by + " (" + drawn_[c].cmd.name + ")");
    }
  }

  // Rule 3: touch targets large enough and apart.
  void check_layout() {
    std::vector<const Target*> touch;
    for (const Target& t : targets_)
      if (t.kind != Kind::Indicator && !out_of_play(t)) touch.push_back(&t);
    for (std::size_t a = 0; a < touch.size(); ++a) {
      const Target& t = *touch[a];
      const Area on = clip_to_screen(t.box);
      if (on.w() < kMinTarget || on.h() < kMinTarget) {
        const char* why = nullptr;
        for (const Reason& s : allowed_sizes())
          if (matches(s.what, t.name)) why = s.reason;
        if (why)
          f_.excused.push_back(t.name + " is " + fmt(on.w(), 0) + " x " + fmt(on.h(), 0) + ": " + why);
        else
          f_.faults.push_back("rule 3: " + t.name + " is " + fmt(on.w(), 0) + " x " + fmt(on.h(), 0) +
                              " on the screen, less than 40 x 40");
      }
      for (std::size_t b = a + 1; b < touch.size(); ++b) {
        const Target& u = *touch[b];
        if (!overlap(t.box, u.box)) continue;
        const char* why = nullptr;
        for (const ReasonPair& o : allowed_overlaps())
          if ((matches(o.a, t.name) && matches(o.b, u.name)) || (matches(o.a, u.name) && matches(o.b, t.name)))
            why = o.reason;
        if (why)
          f_.excused.push_back(t.name + " and " + u.name + " overlap: " + why);
        else
          f_.faults.push_back("rule 3: " + t.name + " " + where(t.box) + " and " + u.name + " " + where(u.box) +
                              " overlap");
      }
    }
  }

  // Rule 2: every text readable: uncovered, on the screen, large enough, in contrast.
  void check_text(const PlacedText& pt) {
    const Drawn& d = drawn_[pt.call];
    const TextLine& line = *pt.line;
    const Area& ink = pt.ink;
    const std::string label = "'" + line.text + "' (" + d.cmd.name + " of " + d.by + ")";
    const Area on = clip_to_screen(ink);
    if (on.w() <= 0 || on.h() <= 0) return;  // off the screen: drawn where nobody sees it
    for (const Reason& r : incidental_text())
      if (matches(r.what, d.by)) {
        f_.excused.push_back(label + " is incidental text: " + r.reason);
        return;
      }
    if (on.w() < ink.w() - 0.5 || on.h() < ink.h() - 0.5) {
      f_.faults.push_back("rule 2: " + label + " runs off the screen " + where(ink));
      return;
    }
    // Under an overlay: hidden wholly while it shows, or cut, which is a fault.
    const Under u = overlay_share(ink, static_cast<long>(pt.call), overlay_of(d.by));
    if (u.share >= kWhollyCovered) {
      f_.excused.push_back(label + " lies wholly under an overlay: " + overlays()[u.overlay].reason);
      return;
    }
    if (u.share > kTouchesOnly) {
      f_.faults.push_back(std::string("overlay: ") + overlays()[u.overlay].reason + ", but cuts " + label + " (" +
                          fmt(100 * u.share, 0) + "% of it covered)");
      return;
    }
    // Covered by what is drawn later (not its own lights)?
    std::vector<std::size_t> later;
    for (std::size_t k = pt.call + 1; k < drawn_.size(); ++k)
      if (overlap(boxes_[k], ink) && !(drawn_[k].id == d.id && d.id != 0) && !part_of(drawn_[k].by, d.by))
        later.push_back(k);
    long covered = 0, total = 0, by_call = -1;
    for (double y = std::floor(ink.t) + 0.5; y < ink.b; y += 1)
      for (double x = std::floor(ink.l) + 0.5; x < ink.r; x += 1) {
        ++total;
        for (std::size_t k : later)
          if (pics().opacity_at(drawn_[k].cmd, x, y) >= kCovers) {
            ++covered;
            if (by_call < 0) by_call = static_cast<long>(k);
            break;
          }
      }
    if (total && covered >= kTextCovered * total) {
      const std::string over = drawn_[by_call].by;
      const Allowed* why = allowed_cover(over, d.by);
      if (!why) {
        f_.faults.push_back("rule 2: " + label + " is covered by " + over + " (" + drawn_[by_call].cmd.name + ")");
        return;
      }
      f_.excused.push_back(over + " over " + label + ": " + why->reason);
      if (why->hides) return;
    }
    const TextReading r = read_text(frame_, ink, pt.baseline, tinted(line.rgb, d.cmd.color));
    if (!r.seen) {
      f_.faults.push_back("rule 2: " + label + " cannot be told from what lies behind it");
      return;
    }
    const LetterHeight kind = letter_height(line.text);
    std::string got = label + ": contrast " + fmt(r.contrast) + ":1";
    if (kind != LetterHeight::Symbols)
      got += ", " + std::string(kind == LetterHeight::Cap ? "cap" : "x") + " height " + fmt(r.cap_height) + " px";
    f_.texts.push_back(got);
    if (kind == LetterHeight::Cap) heights_.push_back({d.by, line.text, r.cap_height});
    if (r.contrast < kMinContrast) f_.faults.push_back("rule 2: " + label + " has a contrast of " + fmt(r.contrast) + ":1");
    const double need = kind == LetterHeight::Cap ? min_cap_height : min_cap_height * kMinXHeight / kMinCapHeight;
    if (kind != LetterHeight::Symbols && r.cap_height < need)
      f_.faults.push_back("rule 2: " + label + " is " + fmt(r.cap_height) + " px high to its " +
                          (kind == LetterHeight::Cap ? "cap" : "x") + " height, under " + fmt(need, 0));
  }

  // Marks: every control says what it is (a word, a number, a sign, or a picture everyone
  // knows), and controls that do different things do not look alike.
  void check_marks() {
    std::map<std::string, std::vector<const Target*>> by_mark;
    for (const Target& t : targets_) {
      if (t.kind == Kind::Indicator) continue;
      std::vector<std::string> words;
      std::vector<const PlacedText*> mine;
      for (const PlacedText& pt : texts_) {
        const double cx = (pt.ink.l + pt.ink.r) / 2, cy = (pt.ink.t + pt.ink.b) / 2;
        if (inside(t.box, cx, cy) && own(t, pt.call)) {
          words.push_back(pt.line->text);
          mine.push_back(&pt);
        }
      }
      // A mark is drawn once: two of its texts on top of each other read doubled, unless they are
      // one text in register (a lit form drawn exactly over the unlit one reads as one).
      const auto in_register = [](const PlacedText& a, const PlacedText& b) {
        return a.line->text == b.line->text && std::abs(a.ink.l - b.ink.l) <= 1 && std::abs(a.ink.r - b.ink.r) <= 1 &&
               std::abs(a.ink.t - b.ink.t) <= 1 && std::abs(a.ink.b - b.ink.b) <= 1;
      };
      for (std::size_t a = 0; a < mine.size(); ++a)
        for (std::size_t b = a + 1; b < mine.size(); ++b)
          if (mine[a]->call != mine[b]->call && overlap(mine[a]->ink, mine[b]->ink) && !in_register(*mine[a], *mine[b]))
            f_.faults.push_back("marks: " + t.name + " draws '" + mine[b]->line->text + "' over '" +
                                mine[a]->line->text + "': its mark reads doubled");
      const char* pictured = nullptr;
      for (const Reason& r : marked_by_picture())
        if (matches(r.what, t.name)) pictured = r.reason;
      if (words.empty() && !pictured) {
        f_.faults.push_back("marks: " + t.name + " " + where(t.box) + " shows no word, number or sign");
        continue;
      }
      if (words.empty()) continue;
      std::sort(words.begin(), words.end());
      std::string mark;
      for (const std::string& w : words) mark += (mark.empty() ? "" : " / ") + w;
      f_.marks.push_back(t.name + ": " + mark);
      by_mark[t.sprite + "\n" + mark].push_back(&t);
    }
    for (const auto& [mark, ts] : by_mark) {
      std::set<std::string> types;
      for (const Target* t : ts) types.insert(t->name);
      if (types.size() < 2) continue;
      bool alike = true;
      for (const std::string& n : types) {
        bool ok = false;
        for (const Reason& r : alike_on_purpose())
          if (matches(r.what, n)) ok = true;
        alike = alike && ok;
      }
      if (alike) continue;
      std::string names;
      for (const std::string& n : types) names += (names.empty() ? "" : ", ") + n;
      f_.faults.push_back("marks: " + names + " look the same ('" + mark.substr(mark.find('\n') + 1) + "')");
    }
  }

  // Every picture lies wholly on the screen, unless it is meant to run past the edge (the key
  // faces run below it as registered) or slide in and out; and nothing is cut by the screen's
  // edge lines.
  void check_on_screen() {
    static const std::regex past_edge(
        "o_ses_kontrol|yazilari_doremi|doremi_durdurucu_.*|kenar_cizgisi|banner|interstitial|o_ef\\d|o_efekt1|buu|"
        "o_pirilti.*|yazilar2|o_cd");
    std::vector<std::size_t> edges;
    for (std::size_t j = 0; j < drawn_.size(); ++j)
      if (drawn_[j].by == "kenar_cizgisi") edges.push_back(j);
    for (std::size_t j = 0; j < drawn_.size(); ++j) {
      const Drawn& d = drawn_[j];
      if (d.cmd.kind != RecordingRenderer::Cmd::Sprite || d.cmd.alpha < 0.05 || d.cmd.angle != 0) continue;
      if (matches(past_edge, d.by)) continue;
      const Area ink = pics().opaque_box(d.cmd);
      if (ink.w() <= 0) continue;
      const Area on = clip_to_screen(ink);
      if (on.w() <= 0 || on.h() <= 0) continue;  // wholly off: not shown
      if (ink.w() >= kScreenW - 1 || ink.h() >= kScreenH - 1) continue;  // a background or a dim: under the lines
      // Cut: running past the edge, or reaching its last pixel, where the picture's own edge (a
      // frame's far side) is lost.
      if (on.w() < ink.w() - 0.5 || on.h() < ink.h() - 0.5 || ink.l < 1 || ink.t < 1 || ink.r > kScreenW - 1 ||
          ink.b > kScreenH - 1) {
        f_.faults.push_back("on screen: " + d.cmd.name + " of " + d.by + " " + where(ink) + " is cut by the screen's edge");
        continue;
      }
      for (std::size_t e : edges) {
        if (e < j) continue;
        const Area line = pics().opaque_box(drawn_[e].cmd);
        if (line.w() > 0 && overlap(line, ink)) {
          f_.faults.push_back("on screen: " + d.cmd.name + " of " + d.by + " " + where(ink) +
                              " is cut by the edge line " + where(line));
          break;
        }
      }
    }
  }

  // Text stays at least 3 px inside the face or frame it is drawn on: the solid picture of the same
  // object under it (a text with no face of its own, a headline, is left out).
  void check_margins() {
    constexpr double kMargin = 3, kSolid = 0.6;
    for (const PlacedText& pt : texts_) {
      const Drawn& d = drawn_[pt.call];
      if (d.id == 0 && d.by != "interstitial") continue;
      bool skip = false;
      for (const Reason& r : incidental_text()) skip = skip || matches(r.what, d.by);
      if (skip) continue;
      const double cx = (pt.ink.l + pt.ink.r) / 2, cy = (pt.ink.t + pt.ink.b) / 2;
      Area face{};
      for (std::size_t k = 0; k < drawn_.size(); ++k) {
        if (drawn_[k].id != d.id || drawn_[k].by != d.by || drawn_[k].cmd.kind != RecordingRenderer::Cmd::Sprite) continue;
        double fill = 0;
        const Area b = pics().opaque_box(drawn_[k].cmd, &fill);
        if (fill < kSolid || !inside(b, cx, cy) || b.w() * b.h() <= face.w() * face.h()) continue;
        if (b.w() * b.h() < 2 * pt.ink.w() * pt.ink.h()) continue;  // the text's own letters
        if (b.w() >= kScreenW - 1) continue;  // a whole-screen picture is no face
        face = b;
      }
      if (face.w() <= 0) continue;
      const double m = std::min({pt.ink.l - face.l, face.r - pt.ink.r, pt.ink.t - face.t, face.b - pt.ink.b});
      const std::string label = "'" + pt.line->text + "' (" + d.cmd.name + " of " + d.by + ")";
      if (m < kMargin - 0.25)
        f_.faults.push_back("margins: " + label + " stands " + fmt(m) + " px from the edge of its face " + where(face) +
                            ", less than 3");
    }
  }

  // An overlay is opaque where it covers, or dims a whole screen evenly: nothing of what it covers
  // shows through its panel.
  void check_overlays_opaque() {
    constexpr double kSeeThrough = 0.05;  // more than the antialiased rims of a panel
    for (std::size_t j = 0; j < drawn_.size(); ++j) {
      const Drawn& d = drawn_[j];
      if (overlay_of(d.by) < 0 || d.cmd.alpha < 0.05) continue;
      const bool whole = boxes_[j].w() >= kScreenW && boxes_[j].h() >= kScreenH;
      long solid = 0, through = 0;
      if (d.cmd.kind == RecordingRenderer::Cmd::Rect) {
        if (whole || d.cmd.alpha >= 0.99) continue;
        solid = through = 1;
      } else {
        const std::vector<long> n = pics().opacities(d.cmd.name, d.cmd.frame);
        // In a picture of the whole screen, its most common partial opacity is the dim.
        int dim = -1;
        if (whole)
          for (int a = 128; a < 253; ++a)
            if (n[a] > 0 && (dim < 0 || n[a] > n[dim])) dim = a;
        for (int a = 0; a < 256; ++a) {
          const double seen = a / 255.0 * d.cmd.alpha;
          if (seen < kCovers) continue;
          solid += n[a];
          if (seen < 0.99 && !(dim >= 0 && std::abs(a - dim) <= 8)) through += n[a];
        }
      }
      if (solid > 0 && through > kSeeThrough * solid)
        f_.faults.push_back("overlay: " + d.cmd.name + " of " + d.by + " lets " + fmt(100.0 * through / solid, 0) +
                            "% of what it covers show through: an overlay is opaque, or dims a whole screen");
    }
  }

  // The marks of one set of controls are of one size.
  void check_sizes() {
    for (const Reason& set : sets_of_one_size()) {
      const Height* low = nullptr;
      const Height* high = nullptr;
      for (const Height& h : heights_) {
        if (!matches(set.what, h.by)) continue;
        if (!low || h.cap < low->cap) low = &h;
        if (!high || h.cap > high->cap) high = &h;
      }
      if (!low || high->cap - low->cap < kSameSize) continue;
      f_.faults.push_back("sizes: in " + std::string(set.reason) + ", '" + low->text + "' of " + low->by + " is " +
                          fmt(low->cap) + " px high and '" + high->text + "' of " + high->by + " " + fmt(high->cap) +
                          " px: one set, one size");
    }
  }

  // Status lights: at least 16 px across, and either the light or its rim at least 3:1 against
  // what lies around it.
  void check_lights() {
    static const std::regex lights("start_efeki|o_lamba|o_ak\\d|o_acik_ietsim");
    constexpr double kMinLight = 16, kLightContrast = 3;
    for (std::size_t j = 0; j < drawn_.size(); ++j) {
      const Drawn& d = drawn_[j];
      if (!matches(lights, d.by) || d.cmd.kind != RecordingRenderer::Cmd::Sprite || d.cmd.alpha < 0.5) continue;
      if (d.cmd.name == "kenar") continue;
      const Area ink = pics().opaque_box(d.cmd);
      if (ink.w() <= 0) continue;
      const std::string what = d.by + " (" + d.cmd.name + ") " + where(ink);
      if (overlay_share(ink, static_cast<long>(j), overlay_of(d.by)).share >= kWhollyCovered) continue;  // out of play
      if (ink.w() < kMinLight - 0.5 || ink.h() < kMinLight - 0.5) {
        f_.faults.push_back("lights: " + what + " is " + fmt(ink.w(), 0) + " x " + fmt(ink.h(), 0) +
                            " px, less than 16 across");
        continue;
      }
      // The light by rings, 1 to 4 px in from its edge (the fourth holding all the rest), and the
      // outside within 3 px of it: a light stands out when one of its rings does.
      auto solid = [&](int x, int y) { return pics().opacity_at(d.cmd, x + 0.5, y + 0.5) >= kCovers; };
      double sum[5] = {0, 0, 0, 0, 0}, n[5] = {0, 0, 0, 0, 0};  // rings 1 to 4 at 0 to 3, around at 4
      for (int y = static_cast<int>(ink.t) - 3; y < static_cast<int>(std::ceil(ink.b)) + 3; ++y)
        for (int x = static_cast<int>(ink.l) - 3; x < static_cast<int>(std::ceil(ink.r)) + 3; ++x) {
          if (x < 0 || y < 0 || x >= frame_.w || y >= frame_.h) continue;
          const bool in = solid(x, y);
          double near_out = 99, near_in = 99;
          for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
              const double dist = std::hypot(dx, dy);
              if (solid(x + dx, y + dy)) near_in = std::min(near_in, dist);
              else near_out = std::min(near_out, dist);
            }
          const int kind =
              in ? static_cast<int>(std::clamp(std::round(near_out), 1.0, 4.0)) - 1 : (near_in <= 3.5 ? 4 : -1);
          if (kind < 0) continue;
          const auto* px = frame_.at(x, y);
          sum[kind] += relative_luminance(px[0], px[1], px[2]);
          n[kind] += 1;
        }
      if (n[4] == 0) continue;
      const double around = sum[4] / n[4];
      double best = 1;
      int ring = 0;
      for (int k = 0; k < 4; ++k)
        if (n[k] > 0 && contrast_ratio(sum[k] / n[k], around) > best) {
          best = contrast_ratio(sum[k] / n[k], around);
          ring = k + 1;
        }
      const std::string got = what + ": " + fmt(best, 2) + ":1 against its surroundings (ring " + std::to_string(ring) + ")";
      f_.marks.push_back(got);
      if (best < kLightContrast) f_.faults.push_back("lights: " + got + ", under 3:1");
    }
  }

  // Each tutorial hint that shows points its arrow at what it asks the player to touch.
  void check_pointers() {
    for (const Pointer& p : kPointers) {
      Instance* hint = w_.first(p.hint);
      if (!hint) continue;
      Instance* target = w_.first(p.target);
      if (!target) {
        f_.faults.push_back("tutorial: " + std::string(p.hint) + " shows, but " + p.target + " is not on the screen");
        continue;
      }
      const Area tb = pics().box(picture_of(*target));
      std::vector<std::size_t> calls;
      for (std::size_t j = 0; j < drawn_.size(); ++j)
        if (drawn_[j].id == hint->id) calls.push_back(j);
      if (calls.empty()) continue;
      // The arrow's point: the hint's drawn pixel nearest the target.
      const Area hb = boxes_[calls.front()];
      const double tx = (tb.l + tb.r) / 2, ty = (tb.t + tb.b) / 2;
      double best = 1e9, px = 0, py = 0;
      for (double y = std::floor(hb.t) + 0.5; y < hb.b; y += 1)
        for (double x = std::floor(hb.l) + 0.5; x < hb.r; x += 1) {
          double a = 0;
          for (std::size_t j : calls) a = std::max(a, pics().opacity_at(drawn_[j].cmd, x, y));
          if (a < kCovers) continue;
          const double dist = std::hypot(std::max({tb.l - x, 0.0, x - tb.r}), std::max({tb.t - y, 0.0, y - tb.b})) +
                              1e-3 * std::hypot(x - tx, y - ty);
          if (dist < best) {
            best = dist;
            px = x;
            py = y;
          }
        }
      const double slack = 4;
      const bool on = px >= tb.l - slack && px < tb.r + slack && py >= tb.t - slack && py < tb.b + slack;
      if (on)
        f_.marks.push_back(std::string(p.hint) + " points at " + p.target + " (" + fmt(px, 0) + "," + fmt(py, 0) + ")");
      else
        f_.faults.push_back("tutorial: " + std::string(p.hint) + " reaches (" + fmt(px, 0) + "," + fmt(py, 0) +
                            "), not " + p.target + " " + where(tb));
    }
  }

  AuditContext& ctx_;
  World& w_;
  const std::vector<Drawn>& drawn_;
  const Image& frame_;
  Finding& f_;
  std::vector<Area> boxes_;  // of every draw call
  std::vector<PlacedText> texts_;
  std::vector<Target> targets_;
  std::map<std::string, const Allowed*> allowed_cache_;
  std::map<std::string, int> overlay_cache_;
  struct Height {
    std::string by, text;
    double cap;
  };
  std::vector<Height> heights_;  // of every text read that reaches the cap height
  std::set<std::string> out_of_play_;
};

// The hue (degrees) and saturation of a mean colour.
void hue_of(double r, double g, double b, double& hue, double& sat) {
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b}), c = mx - mn;
  sat = mx > 0 ? c / mx : 0;
  hue = 0;
  if (c <= 0) return;
  if (mx == r) hue = 60 * std::fmod((g - b) / c + 6, 6);
  else if (mx == g) hue = 60 * ((b - r) / c + 2);
  else hue = 60 * ((r - g) / c + 4);
}

// The colour each theme's background is named for, as a hue with how far it may stray.
struct Hue {
  const char* name;
  double hue, spread;
};
const Hue kThemeHues[] = {{"", 0, 0},           {"red", 0, 25},     {"yellow", 52, 18}, {"green", 130, 40},
                          {"blue", 215, 35},    {"purple", 275, 30}, {"pink", 330, 25}, {"salmon", 15, 20}};

}  // namespace

bool read_text_catalogue(const std::filesystem::path& file, TextCatalogue& out, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read " + file.string();
    return false;
  }
  std::string l;
  int n = 0;
  while (std::getline(in, l)) {
    ++n;
    std::istringstream s(l);
    std::string name, hex;
    TextLine t;
    if (!(s >> name >> t.frame >> t.ink.l >> t.ink.t >> t.ink.r >> t.ink.b >> t.baseline >> t.size >> hex)) {
      error = file.string() + ": line " + std::to_string(n) + " is not a text record";
      return false;
    }
    t.rgb = static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
    std::getline(s >> std::ws, t.text);
    out[name].push_back(t);
  }
  return true;
}

Finding audit_state(const State& st, int number, AuditContext& ctx) {
  Finding f;
  f.state = st.name;
  Player p(st.setup);
  st.reach(p);
  p.log().frame();
  f.notes = p.notes();
  const std::vector<Drawn> drawn = p.log().drawn();

  char prefix[8];
  std::snprintf(prefix, sizeof prefix, "%02d_", number);
  std::string file = st.name;
  for (char& ch : file)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  const std::filesystem::path png = ctx.out_dir / (prefix + file + ".png");
  std::string error;
  if (!ctx.drawer->draw(drawn, p.w().services(), png, error)) {
    f.faults.push_back("the frame could not be drawn: " + error);
    return f;
  }
  const Image frame = read_png(png);
  if (frame.empty()) {
    f.faults.push_back("the drawn frame could not be read back from " + png.string());
    return f;
  }
  Checker check(ctx, p.w(), drawn, frame, f);
  if (st.extra.min_cap_height > 0) check.min_cap_height = st.extra.min_cap_height;
  check.run();

  if (st.extra.pressed_key) {
    // The frame again without the pressed picture: the key must look different with it.
    std::vector<Drawn> without;
    std::vector<const Drawn*> pressed;
    for (const Drawn& d : drawn) {
      if (d.by == "o_ses_kontrol" && d.cmd.name == "basik_tus")
        pressed.push_back(&d);
      else
        without.push_back(d);
    }
    if (pressed.empty()) {
      f.faults.push_back("pressed key: no pressed picture is drawn in the frame the key went down");
    } else {
      const std::filesystem::path plain = ctx.out_dir / (prefix + file + "_unpressed.png");
      if (!ctx.drawer->draw(without, p.w().services(), plain, error)) {
        f.faults.push_back("the frame could not be drawn: " + error);
        return f;
      }
      const Image other = read_png(plain);
      for (const Drawn* d : pressed) {
        // The key's part above the screen's bottom edge.
        double lum_with = 0, lum_without = 0, n = 0;
        for (int y = static_cast<int>(d->cmd.y); y < kScreenH; ++y)
          for (int x = static_cast<int>(d->cmd.x) + 4; x < static_cast<int>(d->cmd.x) + 60; ++x) {
            const auto* a = frame.at(x, y);
            const auto* b = other.at(x, y);
            lum_with += relative_luminance(a[0], a[1], a[2]);
            lum_without += relative_luminance(b[0], b[1], b[2]);
            n += 1;
          }
        const double ratio = contrast_ratio(lum_with / n, lum_without / n);
        const std::string what = "pressed key at x " + fmt(d->cmd.x, 0) + ": " + fmt(ratio, 2) + ":1 against unpressed";
        f.marks.push_back(what);
        if (ratio < kPressedContrast) f.faults.push_back("pressed key: the pressed picture hardly shows (" + what + ")");
      }
    }
  }
  if (!st.extra.status_pictures.empty()) {
    // The frame again without the pictures that show the change: enough pixels must differ.
    const std::regex shows(st.extra.status_pictures);
    std::vector<Drawn> without;
    for (const Drawn& d : drawn)
      if (d.cmd.kind != RecordingRenderer::Cmd::Sprite || !std::regex_match(d.cmd.name, shows)) without.push_back(d);
    if (without.size() == drawn.size()) {
      f.faults.push_back("status: nothing shows " + st.extra.status_what);
    } else {
      const std::filesystem::path plain = ctx.out_dir / (prefix + file + "_unchanged.png");
      if (!ctx.drawer->draw(without, p.w().services(), plain, error)) {
        f.faults.push_back("the frame could not be drawn: " + error);
        return f;
      }
      const Image other = read_png(plain);
      constexpr long kLightPixels = 200;  // a 16 px round light
      long changed = 0;
      for (int y = 0; y < frame.h && y < other.h; ++y)
        for (int x = 0; x < frame.w && x < other.w; ++x) {
          const auto* a = frame.at(x, y);
          const auto* b = other.at(x, y);
          if (contrast_ratio(relative_luminance(a[0], a[1], a[2]), relative_luminance(b[0], b[1], b[2])) >= 3) ++changed;
        }
      const std::string what = st.extra.status_what + ": " + std::to_string(changed) + " pixels change by 3:1";
      f.marks.push_back(what);
      if (changed < kLightPixels)
        f.faults.push_back("status: " + what + ", fewer than a 16 px light's " + std::to_string(kLightPixels));
    }
  }
  if (st.extra.open_hand) {
    Instance* hand = p.w().first("o_tker_eli");
    if (!hand) {
      f.faults.push_back("hand hint: o_tker_eli is not on the screen");
    } else {
      const int fingers = light_strokes(frame, ctx.pictures->box(picture_of(*hand)), 0.0, 0.7);
      f.marks.push_back("hand hint: " + std::to_string(fingers) + " fingers raised");
      if (fingers < 5)
        f.faults.push_back("hand hint: " + std::to_string(fingers) +
                           " finger(s) stand apart; an open hand shows all five");
    }
  }
  if (st.extra.theme > 0) {
    // The background where nothing else is drawn over it: its colour is the one the theme is named for.
    std::vector<Area> boxes;
    for (const Drawn& d : drawn) boxes.push_back(ctx.pictures->box(d.cmd));
    double r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < frame.h; y += 4)
      for (int x = 0; x < frame.w; x += 4) {
        bool bare = false, covered = false;
        for (std::size_t k = 0; k < drawn.size() && !covered; ++k) {
          if (!inside(boxes[k], x + 0.5, y + 0.5)) continue;
          const Drawn& d = drawn[k];
          const double a = ctx.pictures->opacity_at(d.cmd, x + 0.5, y + 0.5);
          if (d.by == "arkaplans") bare = a > 0.99;
          else if (bare && a > 0.05) covered = true;
        }
        if (!bare || covered) continue;
        const auto* px = frame.at(x, y);
        r += px[0];
        g += px[1];
        b += px[2];
        n += 1;
      }
    const Hue& want = kThemeHues[st.extra.theme];
    if (n == 0) {
      f.faults.push_back("theme: no background shows");
    } else {
      double hue = 0, sat = 0;
      hue_of(r / n, g / n, b / n, hue, sat);
      const double off = std::abs(std::remainder(hue - want.hue, 360.0));
      const std::string what = "background mean RGB " + fmt(r / n, 0) + ", " + fmt(g / n, 0) + ", " + fmt(b / n, 0) +
                               ": hue " + fmt(hue, 0) + ", saturation " + fmt(sat, 2);
      f.marks.push_back(what);
      if (off > want.spread || sat < 0.2)
        f.faults.push_back("theme: the " + std::string(want.name) + " background is not " + want.name + " (" + what + ")");
    }
  }
  return f;
}

}  // namespace dk::audit
