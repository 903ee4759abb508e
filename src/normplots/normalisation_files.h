// The normalisation table, veddo.dat, and the user's own normalisations (.NRM). The readers throw FileError.
#pragma once

#include <array>
#include <iosfwd>

#include "console/item_reader.h"
#include "core/data/shared_data.h"
#include "normplots/normalisation.h"

namespace gorvan::normplots {

// Two normalisations of the same elements.
using NormalisationPair = std::array<Normalisation, 2>;

struct NormalisationTable {
  NormalisationPair normalized, ree, extended;
};

// Three sections, each: a heading line, the count, the variables' numbers, and twice a heading line and the
// values.
NormalisationTable ReadNormalisationTable(ItemReader& reader, const VariableNames& names);

// Five lines: the count, the set's name, the elements' names, their variables' numbers, and the values. Each
// name must be that of the variable whose number stands below it.
Normalisation ReadNormalisation(ItemReader& reader, const VariableNames& names);
void WriteNormalisation(std::ostream& out, const Normalisation& set);

// A name as an entry holds it.
std::string NormEntryName(std::string_view name);

}  // namespace gorvan::normplots
