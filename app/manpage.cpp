/*
 * Builds the manual page as one string of roff source, section by section in page order. man_page
 * takes options, keys and usage lines from the tables behind --help, so a new row there shows up
 * here without a change. Running text passes through roff_text once: bold and italic call it
 * themselves, item and paragraph call it on their text, and the literals that hold roff requests
 * bypass it. Requests such as .TP and .SH count only at the start of a line, so what is added
 * before one has to end with a newline.
 */
#include "app/manpage.h"

#include "app/options.h"

namespace dk::app {

std::string roff_text(const std::string& text) {
  std::string out;
  // A leading dot or quote would make the line a request; \& is a zero-width mark that prevents
  // it, so ".5" becomes "\&.5". Only the first character is looked at, so text should hold no
  // newline.
  if (!text.empty() && (text[0] == '.' || text[0] == '\'')) out = "\\&";
  for (char c : text) {
    // Going through the input character by character keeps the backslashes added here from being
    // escaped again.
    if (c == '\\') out += "\\e";
    else if (c == '-') out += "\\-";
    else out += c;
  }
  return out;
}

namespace {

// \fR sets the roman font again, so that the bold does not run on into the text after it.
std::string bold(const std::string& s) { return "\\fB" + roff_text(s) + "\\fR"; }
std::string italic(const std::string& s) { return "\\fI" + roff_text(s) + "\\fR"; }

std::string spelt(const OptionInfo& opt) {
  std::string s = bold(opt.name);
  if (opt.value) s += " " + italic(opt.value);
  return s;
}

std::string synopsis() {
  std::string out;
  for (const UsageLine& line : usage_lines()) {
    // The break stands on a line of its own between two usages; without it roff would fill them
    // into one paragraph.
    if (!out.empty()) out += ".br\n";
    std::string words = bold("dokun");
    for (std::size_t k = 0; k < line.required.size(); ++k) {
      const OptionInfo& opt = *line.required[k];
      // Alternatives are bare names with bars between them, as in dokun --version | --help;
      // otherwise a required option is written with its value.
      if (line.alternatives && k > 0) words += " |";
      words += " " + (line.alternatives ? bold(opt.name) : spelt(opt));
    }
    for (const OptionInfo* opt : line.optional) words += " [" + spelt(*opt) + "]";
    out += words + "\n";
  }
  return out;
}

// A tagged paragraph: the tag on its line, the text below it.
std::string item(const std::string& tag, const std::string& text) {
  // tag goes in as it is, since bold, italic or spelt has escaped it already; text is escaped
  // here.
  return ".TP\n" + tag + "\n" + roff_text(text) + "\n";
}

std::string paragraph(const std::string& text) { return ".PP\n" + roff_text(text) + "\n"; }

}  // namespace

std::string man_page(const ManPageFacts& facts) {
  std::string out;
  out += ".\\\" The manual page of dokun, written by the build from the program's own option and key tables.\n";
  // Date and version go in unescaped between double quotes, so neither may hold one.
  out += ".TH DOKUN 6 \"" + facts.date + "\" \"dokun " + facts.version + "\" \"Games\"\n";
  // The hyphen is escaped by hand because this literal does not go through roff_text.
  out += ".SH NAME\ndokun \\- touch keyboard of Turkish folk and art instruments\n";
  out += ".SH SYNOPSIS\n" + synopsis();

  out += ".SH DESCRIPTION\n";
  out += roff_text(
             "Dokun (\"touch\") is a touch-screen electronic keyboard of Turkish folk and art instruments (kanun, "
             "ud, saz, ney, zurna, beside piano, organ, guitar and choir) for a landscape screen of 800 x 480.") +
         "\n";
  out += paragraph(
      "The player touches twelve note keys and hears the instrument chosen, bends the last note by one to three "
      "per cent, picks one of fifty instruments in five sound banks, loops rhythms from six rhythm banks at nine "
      "tempo steps, adds accents and effect pads, and re-skins the screen with seven colour themes.");
  out += paragraph(
      "Touch the screen or use the mouse (the mouse is one finger). A hardware keyboard plays too: see KEYS. "
      "Links open in the system browser, and only http and https addresses with a host are opened.");
  out += paragraph(
      "A headless run needs no display and no audio device and repeats exactly: --online defaults to yes and "
      "--seed to 1. Without an audio device a window run says so once and runs silent; without a display it "
      "stops and points to --headless (SDL's offscreen and dummy video drivers count as no display unless "
      "SDL_VIDEODRIVER names them).");

  out += ".SH OPTIONS\n";
  for (const OptionInfo& opt : option_table()) {
    std::string tag = spelt(opt);
    // An option with a second name shows both in its tag: --help, -h.
    if (opt.alias) tag += ", " + bold(opt.alias);
    out += item(tag, opt.help);
  }

  out += ".SH KEYS\n";
  for (const KeyInfo& k : key_table()) out += item(bold(k.keys), k.does);

  out += ".SH FILES\n";
  out += item(italic(facts.asset_dir),
              "the rendered sounds and pictures of an installed program, found from the program's own folder: "
              "sounds.txt lists the sounds (sounds/NAME.ogg) with their lengths in seconds, sprites.txt the "
              "pictures (sprites/NAME.png) with their frame sizes, frames and origins. A missing file, a bad or "
              "repeated line, or a sound or picture the program uses that the index lacks is named and the "
              "program stops.");
  out += item(italic("$XDG_DATA_HOME/dokun/Settings.ini"), "the colour theme.");
  out += item(italic("$XDG_DATA_HOME/dokun/Settingsx.ini"), "whether the first-use hints are hidden.");
  out += item(italic("$XDG_DATA_HOME/dokun/dokun.ini"),
              "if present, the advertisement unit identifiers and the link addresses.");
  out += paragraph(
      "--data-dir names another settings folder. When the settings folder cannot be written the program warns "
      "once and keeps its settings in memory.");

  out += ".SH ENVIRONMENT\n";
  out += item(bold("XDG_DATA_HOME"),
              "where the settings folder dokun is, when it is an absolute path; else it is in ~/.local/share.");
  out += item(bold("SDL_VIDEODRIVER"), "the video driver SDL uses.");

  out += ".SH EXIT STATUS\n";
  out += item(bold("0"), "the program ended itself or was closed, or a headless run ran its frames.");
  out += item(bold("2"),
              "a failure, said in one line on the standard error; a mistake on the command line also shows the "
              "usage.");
  return out;
}

}  // namespace dk::app
