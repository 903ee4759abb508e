/*
 * Reads the tables of the norm as eight blocks in a fixed order, each a heading line and then one
 * item for every slot. The calls to block follow the file's order, so moving one misreads all that
 * comes after it.
 */
#include "cipw/norm_tables.h"

#include <algorithm>
#include <vector>

namespace gorvan::cipw {

NormTables ReadNormTables(ItemReader& reader) {
  const auto block = [&](auto& slots, auto readItem) {
    reader.Line();  // the block's heading
    for (auto& value : slots.values) value = readItem();
    reader.EndLine();
  };
  const auto number = [&] { return reader.StrictNumber(); };
  const auto weights = [&](std::vector<int> spareSlots) {
    // The closure counts its own calls: for the oxides a weight of 0 passes at slot 11 and fails
    // at slot 12.
    return [&reader, spareSlots, slot = 0]() mutable {
      const float weight = reader.StrictNumber();
      const bool spare = std::ranges::count(spareSlots, ++slot) > 0;
      if (weight < 0 || (weight == 0 && !spare)) reader.Fail("A weight must be above 0.");
      return weight;
    };
  };

  NormTables tables;
  block(tables.oxideFactorA, number);
  block(tables.oxideFactorB, number);
  block(tables.oxideWeights, weights({11}));
  block(tables.mineralWeights, weights({29, 36}));
  block(tables.oxideNames, [&] { return reader.Text(); });
  // Braces evaluate from left to right, which keeps the three texts in file order.
  block(tables.mineralTexts, [&] { return MineralText{reader.Text(), reader.Text(), reader.Text()}; });
  block(tables.weightCorrectionIndex, [&] { return reader.Integer(0, kLastWeightCorrection); });
  block(tables.moleFactors, number);
  reader.EndFile();
  return tables;
}

}  // namespace gorvan::cipw
