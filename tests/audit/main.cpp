// dokun-audit: drives the real program to every state a player reaches, draws each frame with the
// real renderer, checks it (see audit.h) and writes the frames it checked to a folder.
//   dokun-audit --assets DIR --out DIR [--only TEXT]
// Prints every state with the controls and texts it checked and what it found; the status is 1
// when a rule is broken anywhere, 2 when the audit cannot run.
#include <cstring>
#include <iostream>

#include "tests/audit/audit.h"

namespace {

int usage() {
  std::cerr << "usage: dokun-audit --assets DIR --out DIR [--only TEXT]\n";
  return 2;
}

void list(const char* title, const std::vector<std::string>& items) {
  if (items.empty()) return;
  std::cout << "  " << title << " (" << items.size() << "):\n";
  for (const std::string& s : items) std::cout << "    " << s << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  std::string assets, out, only;
  for (int i = 1; i < argc; ++i) {
    const bool value = i + 1 < argc;
    if (!std::strcmp(argv[i], "--assets") && value) assets = argv[++i];
    else if (!std::strcmp(argv[i], "--out") && value) out = argv[++i];
    else if (!std::strcmp(argv[i], "--only") && value) only = argv[++i];
    else return usage();
  }
  if (assets.empty() || out.empty()) return usage();

  using namespace dk::audit;
  std::string error;
  auto index = dk::app::read_asset_index(assets, error);
  if (!index) {
    std::cerr << "dokun-audit: " << error << '\n';
    return 2;
  }
  AuditContext ctx;
  ctx.index = *index;
  if (!read_text_catalogue(index->dir / "texts.txt", ctx.texts, error)) {
    std::cerr << "dokun-audit: " << error << '\n';
    return 2;
  }
  Pictures pictures(ctx.index);
  auto drawer = FrameDrawer::open(ctx.index, error);
  if (!drawer) {
    std::cerr << "dokun-audit: cannot draw: " << error << '\n';
    return 2;
  }
  ctx.pictures = &pictures;
  ctx.drawer = drawer.get();
  ctx.out_dir = out;
  std::filesystem::create_directories(out);

  int number = 0, checked = 0;
  std::size_t controls = 0, indicators = 0, texts = 0, faults = 0;
  std::vector<std::string> failed;
  for (const State& s : states()) {
    ++number;
    if (!only.empty() && s.name.find(only) == std::string::npos) continue;
    const Finding f = audit_state(s, number, ctx);
    ++checked;
    controls += f.controls.size();
    indicators += f.indicators.size();
    texts += f.texts.size();
    faults += f.faults.size();
    std::cout << "== " << number << ". " << f.state << ": " << f.controls.size() << " controls, "
              << f.indicators.size() << " indicators, " << f.texts.size() << " texts, " << f.faults.size()
              << " faults\n";
    list("steps not taken", f.notes);
    list("controls", f.controls);
    list("indicators", f.indicators);
    list("texts", f.texts);
    list("marks", f.marks);
    list("allowed", f.excused);
    list("FAULTS", f.faults);
    if (!f.faults.empty() || !f.notes.empty()) failed.push_back(f.state);
  }
  std::cout << "\n" << checked << " states, " << controls << " controls, " << indicators << " indicators, " << texts
            << " texts checked; " << faults << " faults. Frames in " << out << "\n";
  for (const std::string& s : failed) std::cout << "  failed: " << s << '\n';
  return failed.empty() ? 0 : 1;
}
