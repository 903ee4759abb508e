// The mesonorm: a norm for granitoids that has biotite and hornblende.
#pragma once

#include "core/data/analysis.h"

namespace gorvan::normplots {

// In weight percent. A rock that the minerals do not suit gets negative amounts.
struct Mesonorm {
  float quartz = 0;
  float corundum = 0;
  float magnetite = 0;
  float calcite = 0;
  float albite = 0;
  float biotite = 0;
  float hematite = 0;
  float apatite = 0;
  float orthoclase = 0;
  float hornblende = 0;
  float ilmenite = 0;
  float water = 0;  // of the analysis, less what the minerals hold
  float anorthite = 0;

  float Sum() const {
    return quartz + corundum + magnetite + calcite + albite + biotite + hematite + apatite + orthoclase +
           hornblende + ilmenite + water + anorthite;
  }
};

Mesonorm CalculateMesonorm(const Analysis& analysis);

}  // namespace gorvan::normplots
