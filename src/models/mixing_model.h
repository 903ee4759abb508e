// The mixing of two end members, after Langmuir, Vocke, Hanson & Hart 1978, Earth Planet. Sci. Lett. 37,
// 380-392. Z is the fraction of end member 2 in the mixture.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/shared_data.h"

namespace gorvan::models {

inline constexpr int kMostMixingSteps = 100;

// The name of the denominator of a quantity that has none.
inline constexpr char kNoDenominator[] = "1";

struct MixedQuantity {
  enum Column { kEndMember1, kEndMember2, kNorm };

  std::string name{};
  int variable = 0;                // in the samples; 0 for none
  std::array<double, 3> values{};  // by Column; the norm is a factor on the samples' values

  bool Shown() const { return name != kNoDenominator; }
};

// What is plotted along one axis: a concentration, or a ratio with the concentration of its denominator.
struct MixedVariable {
  MixedQuantity quantity{};
  MixedQuantity denominator{};
  bool storedRatio = false;  // the samples hold the ratio itself, as they do 87Sr/86Sr

  double At(double z) const;  // not finite where the mixture has none of the denominator
  double DenominatorAt(double z) const;

  // Whether the samples hold all that it takes to give them a value, and that value: not a number for a
  // sample in which a part of it was not determined.
  bool InSamples() const;
  double Of(const Analysis& sample) const;
};

// From a name as the user types it: "zr", "La/Yb", "87Sr/86Sr".
MixedVariable MatchMixedVariable(const VariableNames& names, std::string_view typed);

struct MixingModel {
  std::array<std::string, 2> endMemberNames{};
  MixedVariable y{}, x{};
  bool endMembersEntered = false;
  double zMin = 0, zMax = 0;
  int stepCount = 0;  // 0 until the interval is entered

  // Y, its denominator, X, its denominator.
  std::array<MixedQuantity*, 4> Quantities() {
    return {&y.quantity, &y.denominator, &x.quantity, &x.denominator};
  }
  std::array<const MixedQuantity*, 4> Quantities() const {
    return {&y.quantity, &y.denominator, &x.quantity, &x.denominator};
  }

  // The curvature of the hyperbola; 1 is a straight line.
  double RatioR() const;
};

struct Mixture {
  double z;
  std::array<double, 4> values;  // in the order of MixingModel::Quantities

  double y() const { return values[0]; }
  double x() const { return values[2]; }
};

// At both ends of the interval and at each of the steps between them.
std::vector<Mixture> Mixtures(const MixingModel& model, int steps);

}  // namespace gorvan::models
