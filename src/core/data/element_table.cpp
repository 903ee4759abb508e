/*
 * Reads the element table strictly in the order of its sections: two titles, weights, volumes, a
 * title, print masks, a title, decimal places.
 */
#include "core/data/element_table.h"

#include <span>

namespace gorvan {

ElementTable ReadElementTable(ItemReader& reader) {
  // Leftover items are looked for before the title line is dropped; a section with one number too
  // many would otherwise lose it along with the title.
  const auto skipTitle = [&] {
    if (reader.SkipComment() > 0) reader.Fail(kItemsLeftOver);
    reader.Line();
  };
  ElementTable table;
  skipTitle();
  skipTitle();
  for (float& weight : std::span(table.molecularWeights).subspan(1)) {
    weight = reader.StrictNumber();
    if (weight <= 0) reader.Fail("A molecular weight must be positive.");
  }
  for (float& volume : std::span(table.molarVolumes).subspan(1)) volume = reader.StrictNumber();
  skipTitle();
  for (std::string& mask : table.printMasks) {
    mask = reader.Text();
    if (mask.find('#') == std::string::npos) reader.Fail("A print mask must have digit positions.");
  }
  skipTitle();
  for (int& decimals : std::span(table.decimalPlaces).subspan(1)) decimals = reader.Integer(0, kMostDecimals);
  if (reader.SkipComment() > 0) reader.Fail(kItemsLeftOver);
  return table;
}

}  // namespace gorvan
