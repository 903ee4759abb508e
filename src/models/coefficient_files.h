// The coefficient file (.KD), and the parameter file (.KDI) that begins with one. The readers throw
// FileError.
#pragma once

#include <iosfwd>

#include "console/item_reader.h"
#include "models/melting_tables.h"

namespace gorvan::models {

CoefficientTable ReadKdFile(ItemReader& reader);
void WriteKdFile(std::ostream& out, const CoefficientTable& table);

MeltingTables ReadKdParameterFile(ItemReader& reader);
void WriteKdParameterFile(std::ostream& out, const MeltingTables& tables);

}  // namespace gorvan::models
