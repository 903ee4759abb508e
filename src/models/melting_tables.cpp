#include "models/melting_tables.h"

#include <cmath>
#include <utility>

namespace gorvan::models {
namespace {

// Takes a place out of a used list, and out of the lists that run in parallel with the names.
void RemovePlace(int place, std::vector<int>& used, auto&... lists) {
  std::erase(used, place);
  for (int& entry : used) {
    if (entry > place) --entry;
  }
  (lists.erase(lists.begin() + place), ...);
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
  for (std::vector<float>& coefficients : kdTable) coefficients.erase(coefficients.begin() + element);
}

void MeltingTables::DeleteMineral(int mineral) {
  RemovePlace(mineral, usedMinerals, mineralNames, kdTable, sourceFractions, liquidFractions);
}

void MeltingTables::SetCoefficients(CoefficientTable table) {
  CoefficientTable::operator=(std::move(table));
  FitToNames();
}

void MeltingTables::FitToNames() {
  kdTable.resize(mineralNames.size());
  for (std::vector<float>& coefficients : kdTable) coefficients.resize(elementNames.size());
  sourceFractions.resize(mineralNames.size());
  liquidFractions.resize(mineralNames.size());
  initialConcentrations.resize(elementNames.size());
  residualConcentrations.resize(elementNames.size());
  std::erase_if(usedElements, [&](int element) { return element >= elementCount(); });
  std::erase_if(usedMinerals, [&](int mineral) { return mineral >= mineralCount(); });
}

float SumOfUsed(std::span<const float> values, std::span<const int> used) {
  float sum = 0;
  for (const int index : used) sum += values[index];
  return sum;
}

bool MakesAWhole(std::span<const float> fractions, std::span<const int> used) {
  constexpr float kLeeway = 0.010001F;  // the last digit lets exactly 99 % pass, however it was rounded
  return std::abs(SumOfUsed(fractions, used) - 1) <= kLeeway;
}

}  // namespace gorvan::models
