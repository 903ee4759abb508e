// What the melting models work on: the partition coefficients, and the parameters that go with their rows
// and columns. Elements and minerals count from 0.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gorvan::models {

inline constexpr int kMostElements = 30;
inline constexpr int kMostMinerals = 15;

struct CoefficientTable {
  std::vector<std::string> elementNames{};
  std::vector<std::string> mineralNames{};
  std::vector<std::vector<float>> kdTable{};  // mineral/melt; by mineral, then by element

  int elementCount() const { return static_cast<int>(elementNames.size()); }
  int mineralCount() const { return static_cast<int>(mineralNames.size()); }
  bool empty() const { return elementNames.empty() || mineralNames.empty(); }
};

// The table changes its shape through the functions below only, which keep the parameters in step with it.
struct MeltingTables : CoefficientTable {
  // In the order of choosing.
  std::vector<int> usedElements{};
  std::vector<int> usedMinerals{};

  // By mineral; 0.25 for 25 %.
  std::vector<float> sourceFractions{};
  std::vector<float> liquidFractions{};

  // By element, in ppm.
  std::vector<float> initialConcentrations{};
  std::vector<float> residualConcentrations{};  // of the last melting step

  void AddElement(std::string name);
  void AddMineral(std::string name);
  void DeleteElement(int element);
  void DeleteMineral(int mineral);

  // The parameters follow their names into the new table. A name that is new to it has zeros and is not used.
  void SetCoefficients(CoefficientTable table);

 private:
  void FitToNames();
};

// What a rock can have: a mineral's share of the source or of the liquid from 0 to 1, a concentration or a
// partition coefficient of 0 or more. The readers and the screens let nothing else in.
bool IsFraction(float value);
bool IsAmount(float value);

float SumOfUsed(std::span<const float> values, std::span<const int> used);

// Whether the used fractions add up to 0.99 to 1.01.
bool MakesAWhole(std::span<const float> fractions, std::span<const int> used);

// A used mineral that gives the liquid a share of itself but has none in the source, if there is one.
std::optional<int> MeltsFromNothing(const MeltingTables& tables);

}  // namespace gorvan::models
