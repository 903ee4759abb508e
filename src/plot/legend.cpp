/*
 * Turns the sample headers into entries of text, symbol and colour, and shows them in pages of 60,
 * as three columns of 20 rows. The menu callbacks collect the entries afresh at each choice, so
 * changed symbols appear in the next legend. Each page goes to ShowPicture with two callbacks,
 * DrawPage for the screen and WritePage for the .PIC file, which keep the same order but work in
 * their own units.
 */
#include "plot/legend.h"

#include "console/rounding.h"
#include "console/text.h"
#include "core/widgets/frame.h"
#include "core/widgets/menu_loop.h"
#include "core/widgets/sample_lists.h"
#include "plot/plot_dialogues.h"

namespace gorvan {
namespace {

constexpr int kRows = 20;
constexpr std::size_t kPageSize = 3 * kRows;

struct Entry {
  std::string text;
  int symbol, colour;
};

void DrawPage(PlotScreen& screen, std::span<const Entry> page) {
  const auto [a, w] = screen.fontInfo();
  const int top = screen.maxY() - 2 * a;
  // On a screen of few lines the rows close up, to keep clear of the prompt.
  const int promptHeight = (screen.maxY() + 1) / screen.shared().display.graphicsRows;
  const int rowStep = std::min(Nearest(1.5 * a), (top - promptHeight - a / 2) / (kRows - 1));
  for (int i = 0; i < std::ssize(page); ++i) {
    // Entries run down one column and then the next: entry 25 gets column 25 / 20 = 1 and row 25 %
    // 20 = 5. The division must stay ahead of the multiplication.
    const Point at{2 * w + i / kRows * Nearest(screen.maxX() / 3.0), top - i % kRows * rowStep};
    screen.DrawPlotSymbol(at, page[i].symbol, page[i].colour);
    screen.DrawPlotText(page[i].text, {at.x + w, at.y + a / 2}, page[i].colour);
  }
}

void WritePage(PicWriter& pic, std::span<const Entry> page, int graphicsRows) {
  pic.PicTextSize();
  for (int i = 0; i < std::ssize(page); ++i) {
    // With 25 text rows a step is 2311 / 25 = 92 units, which puts the last row at 2131 - 19 * 92
    // = 383.
    const Point at{2 * kPicCharWidth + i / kRows * (kPicWidth / 3),
                   kPicHeight - 2 * kPicLineHeight - i % kRows * (kPicHeight / graphicsRows)};
    pic.MoveTo(at);
    pic.PicSymbol(at, page[i].symbol, page[i].colour);
    pic.PicText({at.x + kPicCharWidth, at.y - kPicLineHeight / 2}, page[i].text, PicAlign::BottomLeft);
  }
}

void ShowPages(SharedData& shared, const std::vector<Entry>& entries) {
  // Asked here as well as in ShowPicture, so that the problem is reported once and not again for
  // each page.
  if (!RequireGraphics(shared.display)) return;
  for (std::size_t first = 0; first <= entries.size(); first += kPageSize) {
    // The last page takes what is left: 130 entries make pages of 60, 60 and 10.
    const auto page = std::span(entries).subspan(first, std::min(kPageSize, entries.size() - first));
    ShowPicture(
        shared, [&](PlotScreen& screen) { DrawPage(screen, page); },
        [&](PicWriter& pic) { WritePage(pic, page, shared.display.graphicsRows); });
  }
}

std::vector<Entry> RockTypeEntries(const std::vector<SampleHeader>& headers) {
  std::vector<Entry> entries;
  for (const SampleGroup& group : GroupSamples(headers, &SampleHeader::rockType)) {
    // The first sample of a rock type stands for the whole group, even if others in it have
    // another symbol or colour.
    const SampleHeader& first = headers[group.members.front()];
    entries.push_back({group.text, first.symbol, first.colour});
  }
  return entries;
}

std::vector<Entry> SampleEntries(const std::vector<SampleHeader>& headers) {
  std::vector<Entry> entries;
  for (const SampleHeader& header : headers)
    entries.push_back({TrimBoth(header.name), header.symbol, header.colour});
  return entries;
}

}  // namespace

void ShowSymbolLegend(SharedData& shared, HeaderSaving saving) {
  if (shared.data.sampleCount() == 0) return;
  InitPlotGraphics(shared);  // Brenlo offers the legend before any of its plots has started the graphics
  RunMenu(shared, {.title = "Gorvan", .heading = "Display Plot Symbol Legend", .width = 26}, [&] {
    return MenuEntries{
        {"Rock Types", [&] { ShowPages(shared, RockTypeEntries(shared.data.sampleHeaders)); }},
        {"Samples", [&] { ShowPages(shared, SampleEntries(shared.data.sampleHeaders)); }},
        {"Change Symbols and Colours", [&] { ChangeSymbolsAndColours(shared, saving); }},
        Separator(),
        QuitEntry("Exit"),
    };
  });
  ClearWorkArea(shared.display);
}

}  // namespace gorvan
