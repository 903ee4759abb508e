/*
 * Reads the normalisation table, and reads and writes the user's own sets. Both readers settle the
 * elements and their variables first and then fill in the norms by position, so a row of norms
 * must be in the order of the elements. Input that does not fit makes the reader fail before a set
 * is returned.
 */
#include "normplots/normalisation_files.h"

#include <ostream>

#include "console/number_text.h"
#include "console/text.h"

namespace gorvan::normplots {
namespace {

void ReadNorms(ItemReader& reader, std::vector<NormEntry>& entries) {
  for (NormEntry& entry : entries) {
    entry.norm = reader.StrictNumber();
    if (entry.norm <= 0) reader.Fail("The norm of " + entry.name + " must be above 0.");
  }
}

NormalisationPair ReadSection(ItemReader& reader, const VariableNames& names, int capacity,
                              const char* firstName, const char* secondName) {
  reader.Line();  // the heading
  std::vector<NormEntry> entries(reader.Integer(1, capacity));
  for (NormEntry& entry : entries) {
    entry.columnIndex = reader.Integer(1, kVariableCount);
    entry.name = NormEntryName(names[entry.columnIndex]);
  }
  // What SkipComment returns behind the variables' numbers is the measure for both rows of norms:
  // if it differs there, the row does not match the numbers and the read fails.
  const int beyondCount = reader.SkipComment();
  // Both sets start as copies of the same elements; ReadNorms then gives each its own values.
  NormalisationPair pair = {{{firstName, entries}, {secondName, entries}}};
  for (Normalisation& set : pair) {
    reader.Line();
    ReadNorms(reader, set.entries);
    if (reader.SkipComment() != beyondCount) reader.Fail(kItemsLeftOver);
  }
  return pair;
}

}  // namespace

std::string NormEntryName(std::string_view name) {
  // Leading blanks go first, or they would use up some of the six characters: four blanks and
  // "TiO2" would be cut to "Ti".
  return TrimRight(LeftPart(TrimLeft(name), kNormNameLength));
}

NormalisationTable ReadNormalisationTable(ItemReader& reader, const VariableNames& names) {
  // The members of a braced list are initialised in order, so the sections are read one after
  // another as they stand in the file.
  return {.normalized = ReadSection(reader, names, 22, "PRIM", "MORB"),
          .ree = ReadSection(reader, names, 14, "SUN", "PRIM"),
          .extended = ReadSection(reader, names, kMostNormEntries, "Chondrite", "Prim")};
}

Normalisation ReadNormalisation(ItemReader& reader, const VariableNames& names) {
  Normalisation set;
  set.entries.resize(reader.Integer(0, kMostNormEntries));
  set.name = reader.Text();
  for (NormEntry& entry : set.entries) entry.name = NormEntryName(reader.Text());
  for (NormEntry& entry : set.entries) {
    entry.columnIndex = reader.Integer(1, kVariableCount);
    const std::string variable = NormEntryName(names[entry.columnIndex]);
    if (!SameName(entry.name, variable)) {
      reader.Fail(entry.name + " stands over variable " + std::to_string(entry.columnIndex) + ", which is " +
                  TrimBoth(names[entry.columnIndex]) + ".");
    }
  }
  ReadNorms(reader, set.entries);
  reader.EndFile();
  return set;
}

void WriteNormalisation(std::ostream& out, const Normalisation& set) {
  // An empty set still gets its line ends, so the file keeps its five lines.
  const auto writeLine = [&](auto textOf) {
    const char* separator = "";
    for (const NormEntry& entry : set.entries) {
      out << separator << textOf(entry);
      separator = ",";
    }
    out << kLineEnd;
  };
  out << set.entries.size() << kLineEnd << QuotedText(set.name) << kLineEnd;
  writeLine([](const NormEntry& entry) { return QuotedText(entry.name); });
  writeLine([](const NormEntry& entry) { return entry.columnIndex; });
  writeLine([](const NormEntry& entry) { return Shortest(entry.norm); });
}

}  // namespace gorvan::normplots
