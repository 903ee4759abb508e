// What lives for a whole run of the suite and passes from one program to the next.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/analysis.h"
#include "core/data/config_record.h"
#include "core/data/display_settings.h"
#include "platform/font.h"

namespace gorvan {

struct VariableGroup {
  int first = 1;
  int last = 0;
  std::string name{};
};

// The names of the variables by their numbers; element 0 holds nothing.
using VariableNames = std::array<std::string, kVariableCount + 1>;

// The number of decimals (0 to 6) of each variable, by its number.
using DecimalPlaces = std::array<int, kVariableCount + 1>;

// The patterns of pens 1 to 10.
using LineStyles = std::array<std::uint16_t, 10>;

// By row from the top and column from the right.
using SymbolBitmap = std::array<std::array<bool, 7>, 7>;

struct SharedData {
  ConfigRecord config;
  DisplaySettings display;
  std::string homeDir;  // with a closing backslash
  bool debugFlag = false;

  // From gorvan.dat.
  std::array<VariableGroup, 12> groups;
  VariableNames variableNames;
  LineStyles lineStyles{};

  // The loaded samples. `data = {}` drops them.
  DataSet data;

  // From talmex.dat, read by the tools that show or export values.
  DecimalPlaces decimalPlaces{};

  // Loaded by InitPlotGraphics.
  std::array<SymbolBitmap, kLastSymbol> symbolBitmaps{};
  std::vector<Font> plotFonts;
};

// The variable of a name, whatever its capitals and outer blanks. "FeO" and "FeO*" are one variable, and so
// are "Fe2O3" and "Fe2O3*", whichever of the two a recalculation has left in the table.
std::optional<int> FindVariable(const VariableNames& names, std::string_view name);

// What follows a variable's name in the title of an axis: "  (wt %)", "  (ppm)", or nothing for the isotopes.
std::string UnitsSuffix(int variable);

// The names of variables 1 to 108 as the items of a menu: item i is variable i + 1.
std::vector<std::string> VariableItems(const VariableNames& names);

}  // namespace gorvan
