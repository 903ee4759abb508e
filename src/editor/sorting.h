// The four orders into which samples can be sorted, all ascending. Texts compare by character code.
#pragma once

#include "core/data/analysis.h"
#include "core/data/config_record.h"

namespace gorvan::editor {

void SortByName(DataSet& data);
void SortByMgNumber(DataSet& data);
void SortByVariable(DataSet& data, int variable);
void SortByRockTypeAndMgNumber(DataSet& data);

// The anhydrous coefficients as a sort leaves them in the headers: 1 unless the anhydrous option is set.
void SetSortCoefficients(DataSet& data, const ConfigRecord& config);

}  // namespace gorvan::editor
