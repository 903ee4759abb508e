/*
 * Steps through the plotted samples in a circle, blinking one at a time until the user stops. The
 * loop hands each sample to Blink, whose result decides whether the next one follows.
 */
#include "plot/read_out.h"

#include "console/keyboard.h"
#include "console/text.h"

namespace gorvan {
namespace {

constexpr std::chrono::milliseconds kBlinkPhase{150};
constexpr int kValuesWidth = 66;

// False when the user has seen enough.
bool Blink(PlotScreen& screen, Point at, const SampleHeader& header) {
  // Starts with the symbol erased, so the change shows at once.
  for (bool shown = false;; shown = !shown) {
    screen.DrawPlotSymbol(at, header.symbol, shown ? header.colour : 0);
    screen.DrawName(at, header, shown ? header.colour : kLastColour);
    // A phase without a key press yields the default key, and the blinking goes on.
    const Key key = PollKey(kBlinkPhase).value_or(Key{});
    if (key == Key::Space || key == Key::Esc || CapitalOf(key) == 'Q') {
      // Either phase may be showing now; this leaves the sample drawn.
      screen.Sample(at, header, SymbolSize::AsChosen);
      return key == Key::Space;
    }
  }
}

}  // namespace

void OfferReadOut(PlotScreen& screen, std::span<const PlacedSample> samples,
                  const std::function<std::string(int)>& valuesOf) {
  if (samples.empty()) return;
  screen.Prompt("Would you like to see the samples plotted one at a time? (y/[n])");
  bool reading = WaitChoice("YN", 'N', 'N') == 'Y';
  for (std::size_t i = 0; reading; i = (i + 1) % samples.size()) {
    const SampleHeader& header = screen.shared().data.sampleHeaders[samples[i].index];
    // Where the row is too short for everything, the numbers stay whole.
    const std::string values = LeftPart(valuesOf(samples[i].index), kValuesWidth);
    // Values of 40 characters leave 26 for the name and rock type.
    const std::string who = LeftPart(TrimBoth(header.name) + ": " + TrimBoth(header.rockType),
                                     kValuesWidth - StringLength(values));
    screen.Prompt(Fit(who + values, kValuesWidth) + "(Space or Esc)");
    reading = Blink(screen, samples[i].at, header);
  }
  screen.Prompt("");
}

}  // namespace gorvan
