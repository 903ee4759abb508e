/*
 * Keeps the melting parameters in step with the element and mineral names they belong to. A place
 * in a name list serves as the index into the coefficient rows or columns, the parameter lists and
 * the lists of used places. Adding a name therefore stretches the parallel lists, deleting one
 * closes the gap and renumbers the used places, and taking in a new coefficient table carries the
 * values over by name. The functions at the end test single values and the used fractions.
 */
#include "models/melting_tables.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "console/text.h"

namespace gorvan::models {
namespace {

// Takes a place out of a used list, and out of the lists that run in parallel with the names.
void RemovePlace(int place, std::vector<int>& used, auto&... lists) {
  // The place itself must go before the others move down: {4, 1, 2} without place 2 becomes {3,
  // 1}, whereas a 3 lowered first would be taken for the deleted 2.
  std::erase(used, place);
  for (int& entry : used) {
    if (entry > place) --entry;
  }
  (lists.erase(lists.begin() + place), ...);
}

// For each of the old names its place among the new ones, if it has one. No place is given twice.
using NewPlaces = std::vector<std::optional<int>>;

NewPlaces PlacesAmong(const std::vector<std::string>& newNames, const std::vector<std::string>& oldNames) {
  NewPlaces places;
  for (const std::string& name : oldNames) {
    std::optional<int> found;
    for (int place = 0; !found && place < std::ssize(newNames); ++place) {
      // Equal names are paired off in order: two old "Sr" among the new "Sr", "Rb", "Sr" get the
      // places 0 and 2.
      if (SameName(newNames[place], name) && std::ranges::count(places, place) == 0) found = place;
    }
    places.push_back(found);
  }
  return places;
}

std::vector<float> MovedValues(const std::vector<float>& values, const NewPlaces& places, int newCount) {
  std::vector<float> moved(newCount);
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (places[i]) moved[*places[i]] = values[i];
  }
  return moved;
}

std::vector<int> MovedChoices(const std::vector<int>& used, const NewPlaces& places) {
  std::vector<int> moved;
  for (const int entry : used) {
    if (places[entry]) moved.push_back(*places[entry]);
  }
  return moved;
}

}  // namespace

void MeltingTables::AddElement(std::string name) {
  elementNames.push_back(std::move(name));
  FitToNames();
}

void MeltingTables::AddMineral(std::string name) {
  mineralNames.push_back(std::move(name));
  FitToNames();
}

void MeltingTables::DeleteElement(int element) {
  RemovePlace(element, usedElements, elementNames, initialConcentrations, residualConcentrations);
  // An element is a column of the table, so its entry has to leave every row; a mineral is a whole
  // row and goes with the parallel lists.
  for (std::vector<float>& coefficients : kdTable) coefficients.erase(coefficients.begin() + element);
}

void MeltingTables::DeleteMineral(int mineral) {
  RemovePlace(mineral, usedMinerals, mineralNames, kdTable, sourceFractions, liquidFractions);
}

void MeltingTables::SetCoefficients(CoefficientTable table) {
  // Both pairings compare the old names with the new ones, so they come before the move, which
  // replaces the old names. After it the counts are those of the new table.
  const NewPlaces elements = PlacesAmong(table.elementNames, elementNames);
  const NewPlaces minerals = PlacesAmong(table.mineralNames, mineralNames);
  CoefficientTable::operator=(std::move(table));
  usedElements = MovedChoices(usedElements, elements);
  usedMinerals = MovedChoices(usedMinerals, minerals);
  sourceFractions = MovedValues(sourceFractions, minerals, mineralCount());
  liquidFractions = MovedValues(liquidFractions, minerals, mineralCount());
  initialConcentrations = MovedValues(initialConcentrations, elements, elementCount());
  residualConcentrations = MovedValues(residualConcentrations, elements, elementCount());
}

void MeltingTables::FitToNames() {
  kdTable.resize(mineralNames.size());
  // Resizing keeps what is there and puts zeros at the end, which suits a name that was appended
  // but not one inserted.
  for (std::vector<float>& coefficients : kdTable) coefficients.resize(elementNames.size());
  sourceFractions.resize(mineralNames.size());
  liquidFractions.resize(mineralNames.size());
  initialConcentrations.resize(elementNames.size());
  residualConcentrations.resize(elementNames.size());
}

bool IsFraction(float value) { return value >= 0 && value <= 1; }

// NaN already fails the first comparison; infinity is stopped only by the second test.
bool IsAmount(float value) { return value >= 0 && std::isfinite(value); }

float SumOfUsed(std::span<const float> values, std::span<const int> used) {
  float sum = 0;
  for (const int index : used) sum += values[index];
  return sum;
}

bool MakesAWhole(std::span<const float> fractions, std::span<const int> used) {
  constexpr float kLeeway = 0.010001F;  // the last digit lets exactly 99 % pass, however it was rounded
  return std::abs(SumOfUsed(fractions, used) - 1) <= kLeeway;
}

std::optional<int> MeltsFromNothing(const MeltingTables& tables) {
  for (const int mineral : tables.usedMinerals) {
    if (tables.liquidFractions[mineral] > 0 && tables.sourceFractions[mineral] <= 0) return mineral;
  }
  return std::nullopt;
}

}  // namespace gorvan::models
