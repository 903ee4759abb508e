#include "cipw/norm_tables.h"

namespace gorvan::cipw {

NormTables ReadNormTables(ItemReader& reader) {
  const auto block = [&](auto& slots, auto readItem) {
    reader.Line();  // the block's heading
    for (auto& value : slots.values) value = readItem();
    reader.SkipRestOfLine();
  };
  const auto number = [&] { return reader.StrictNumber(); };
  const auto molecularWeight = [&] {
    const float weight = number();
    if (weight < 0) reader.Fail("A weight cannot be negative.");
    return weight;
  };

  NormTables tables;
  block(tables.oxideFactorA, number);
  block(tables.oxideFactorB, number);
  block(tables.oxideWeights, molecularWeight);
  block(tables.mineralWeights, molecularWeight);
  block(tables.oxideNames, [&] { return reader.Text(); });
  block(tables.mineralTexts, [&] { return MineralText{reader.Text(), reader.Text(), reader.Text()}; });
  block(tables.weightCorrectionIndex, [&] { return reader.Integer(0, kLastWeightCorrection); });
  block(tables.moleFactors, number);
  return tables;
}

}  // namespace gorvan::cipw
