/*
 * Gathers the remarks of an import in one tally for each kind, kept in the order in which the
 * kinds first came up, and turns them into text for a box. A kind that has named items is shown as
 * a list, any other by its count and first line.
 */
#include "core/data/import_notes.h"

#include <algorithm>

#include "console/cell_value.h"

namespace gorvan {
namespace {

constexpr char kUnreadable[] = "Lines with a damaged number like 49,3 or 5O.21 or ###, left not determined";

}  // namespace

void ImportNotes::Count(std::string_view kind, int line) {
  const auto tally = std::ranges::find(tallies_, kind, &Tally::kind);
  if (tally == tallies_.end()) return tallies_.push_back({std::string(kind), 1, line, line});
  if (line != tally->lastLine) ++tally->count;
  tally->firstLine = std::min(tally->firstLine, line);
  tally->lastLine = line;
}

void ImportNotes::Name(std::string_view kind, std::string_view item) {
  auto tally = std::ranges::find(tallies_, kind, &Tally::kind);
  // The iterator stands at the end here, so the new tally goes last, and insert returns a valid
  // iterator to it even if the vector has moved.
  if (tally == tallies_.end()) tally = tallies_.insert(tally, {std::string(kind), 0, 0, 0});
  if (std::ranges::count(tally->items, item) == 0) tally->items.emplace_back(item);
}

std::optional<float> ImportNotes::ValueOf(std::string_view field, int line) {
  const CellValue cell = ReadCell(field);
  if (cell.IsDamaged()) Count(kUnreadable, line);
  return cell.IsNumber() ? std::optional(cell.number) : std::nullopt;
}

std::vector<std::string> ImportNotes::Text(const std::string& fileName, const std::string& line) const {
  std::vector<std::string> text{fileName};
  for (const Tally& tally : tallies_) {
    if (!tally.items.empty()) {
      std::string items = tally.kind + ':';
      for (const std::string& item : tally.items)
        items += (&item == &tally.items.front() ? " " : ", ") + item;
      text.push_back(items);
      continue;
    }
    text.push_back(tally.kind + ':');
    text.push_back("  " + std::to_string(tally.count) + ", the first is " + line + ' ' +
                   std::to_string(tally.firstLine));
  }
  return text;
}

}  // namespace gorvan
