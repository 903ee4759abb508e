// The layout of a table: samples side by side, a variable to a row.
#pragma once

#include <bitset>
#include <iosfwd>
#include <optional>
#include <span>

#include "core/data/element_table.h"
#include "editor/setup.h"
#include "editor/table_devices.h"
#include "platform/calendar.h"

namespace gorvan::editor {

// The twelve groups of variables are categories 0 to 11.
enum Category { kRatioCategory = 12, kMgNumberCategory, kDensityCategory, kCategoryCount };
using Categories = std::bitset<kCategoryCount>;

struct TableOptions {
  Categories categories = Categories().set();
  std::span<const Ratio> ratios{};  // one that names no variable is left out
  std::optional<DateTime> date{};
  bool headerData = false;
};

// The loaded samples, as they are, each page ending in a form feed.
void WriteTable(std::ostream& out, const SharedData& shared, const ElementTable& elements,
                const TableDevice& device, const TableOptions& options);

// Takes 12 columns on paper. Mass numbers are raised (87Sr/86Sr), and other digits lowered (Fe2O3).
void PrintColumnLabel(std::ostream& out, std::string_view label, const TableDevice& device);

}  // namespace gorvan::editor
