/*
 * Turns the name typed for an axis into variables of the samples, and works out values along the
 * mixing line and for single samples. A plain concentration gets the denominator 1 with values of
 * 1, so that the same formula serves it and a ratio. MatchMixedVariable leaves the quantity's own
 * values at 0, so they have to be filled in before At, Of or Mixtures is used.
 */
#include "models/mixing_model.h"

#include <cmath>

#include "console/text.h"

namespace gorvan::models {
namespace {

constexpr int kLastConcentration = var::d34S;

int FindConcentration(const VariableNames& names, std::string_view name) {
  const int variable = FindVariable(names, name).value_or(0);
  return variable <= kLastConcentration ? variable : 0;
}

// "86Sr" is tried as "86Sr", "6Sr" and "Sr".
int FindDenominator(const VariableNames& names, std::string_view text) {
  for (; !text.empty(); text.remove_prefix(1)) {
    if (const int variable = FindConcentration(names, text)) return variable;
  }
  return 0;
}

}  // namespace

double MixedVariable::DenominatorAt(double z) const {
  return std::lerp(denominator.values[0], denominator.values[1], z);
}

// A ratio does not mix linearly, so each one is turned back into an amount, ratio times
// denominator, and the mixed amount is divided by the mixed denominator. Ratios 2 and 10 with
// denominators 100 and 300 give, at z = 0.5, 1600 / 200 = 8 and not 6.
double MixedVariable::At(double z) const {
  const auto numerator = [&](int endMember) {
    return denominator.values[endMember] * quantity.values[endMember];
  };
  return std::lerp(numerator(0), numerator(1), z) / DenominatorAt(z);
}

bool MixedVariable::InSamples() const {
  return quantity.variable != 0 && (storedRatio || !denominator.Shown() || denominator.variable != 0);
}

double MixedVariable::Of(const Analysis& sample) const {
  if (sample[quantity.variable] == 0) return NAN;
  const double value = sample[quantity.variable] * quantity.values[MixedQuantity::kNorm];
  if (storedRatio || denominator.variable == 0) return value;
  const double divisor = sample[denominator.variable];
  return divisor == 0 ? NAN : value / divisor * denominator.values[MixedQuantity::kNorm];
}

MixedVariable MatchMixedVariable(const VariableNames& names, std::string_view typed) {
  // The whole text is looked up before it is split at the slash, so that a ratio the samples hold
  // themselves is not calculated from its parts.
  MixedVariable mixed{.quantity = {std::string(typed), FindVariable(names, typed).value_or(0)},
                      .denominator = {kNoDenominator, 0, {1, 1, 1}}};
  const std::size_t slash = typed.find('/');
  MixedQuantity& quantity = mixed.quantity;
  if (slash == std::string_view::npos) {
    // Whether the samples have FeO or FeO* is for the iron option to say.
    if (quantity.variable != 0 && !SameName(typed, names[quantity.variable]))
      quantity.name = names[quantity.variable];
    return mixed;
  }

  MixedQuantity& denominator = mixed.denominator;
  const std::string_view above = typed.substr(0, slash), below = typed.substr(slash + 1);
  denominator.name = below.starts_with('/') ? RightPart(below, 1) : TrimBoth(below);
  if (denominator.Shown()) denominator.variable = FindDenominator(names, below);
  if (denominator.variable != 0) denominator.name = names[denominator.variable];

  mixed.storedRatio = quantity.variable != 0;
  if (mixed.storedRatio) {
    quantity.name = names[quantity.variable];
  } else {
    quantity.variable = FindConcentration(names, above);
    quantity.name =
        (quantity.variable != 0 ? names[quantity.variable] : std::string(above)) + '/' + denominator.name;
  }
  return mixed;
}

// Equal denominators on both axes give 1: 100 and 300 for each make 100 * 300 / (300 * 100).
double MixingModel::RatioR() const {
  return y.DenominatorAt(0) * x.DenominatorAt(1) / (y.DenominatorAt(1) * x.DenominatorAt(0));
}

std::vector<Mixture> Mixtures(const MixingModel& model, int steps) {
  std::vector<Mixture> mixtures;
  for (int i = 0; i <= steps; ++i) {
    // The count of steps must be above 0, because 0 / 0 would make z not a number; n steps give n
    // + 1 mixtures.
    const double z = std::lerp(model.zMin, model.zMax, static_cast<double>(i) / steps);
    mixtures.push_back(
        {z, {model.y.At(z), model.y.DenominatorAt(z), model.x.At(z), model.x.DenominatorAt(z)}});
  }
  return mixtures;
}

}  // namespace gorvan::models
