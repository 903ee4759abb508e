// A sample: its header and its 108 analytical values.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace gorvan {

// Variables are numbered from 1, in the order of gorvan.dat: 1 to 14 in weight percent, 15 to 81 in ppm,
// 82 to 85 per mil, the rest isotope ratios.
namespace var {
// clang-format off
enum : int {
  SiO2 = 1, TiO2, Al2O3, Fe2O3, FeO, MnO, MgO, CaO, Na2O, K2O, P2O5, H2O, CO2, LOI,
  Cr, Ni, Co, Sc, V, Cu, Zn, Pb, Sn, W, Mo, Be, B, Bi, S, As, Sb, Se, Te, Au, Ag, Pt, Pd, Rh, Ru, Ir, Os, Re, Hg,
  K, Rb, Cs, Ba, Sr, Tl, Ga, Li, Ta, Nb, Hf, Zr, Ti, Y, Th, U,
  La, Ce, Pr, Nd, Sm, Eu, Gd, Tb, Dy, Ho, Er, Tm, Yb, Lu, F, Cl, Br, I, P, Cd, In, Ge,
  dD, d13C, d18O, d34S, Sr87_86, Nd143_144, eNd,
};
// clang-format on
}  // namespace var

inline constexpr int kVariableCount = 108;
inline constexpr int kMaxSamples = 32767;

// A value of 0 means "not determined".
class Analysis {
 public:
  float& operator[](int variable) { return values_[variable - 1]; }
  float operator[](int variable) const { return values_[variable - 1]; }

  // The sum of the variables first to last.
  float Sum(int first, int last) const {
    float sum = 0;
    for (int variable = first; variable <= last; ++variable) sum += (*this)[variable];
    return sum;
  }

  bool operator==(const Analysis&) const = default;

 private:
  std::array<float, kVariableCount> values_{};
};

// Plot symbols and plot colours are both numbered 1 to 15.
inline constexpr int kLastSymbol = 15;
inline constexpr int kLastColour = 15;

struct SampleHeader {
  static constexpr int kTextLength = 20;

  // At most 20 characters each, without trailing blanks.
  std::string name{};
  std::string locality1{};
  std::string locality2{};
  std::string rockType{};
  int symbol = 0;
  int colour = 0;
  bool plotFlag = true;   // plot this sample
  bool nameFlag = false;  // write its name beside the symbol
  float anhydrousCoeff = 0;
  float mgNumber = 0;
  float solidificationIndex = 0;

  bool operator==(const SampleHeader&) const = default;
};

// What has been changed in memory: only plot symbols and colours, or the samples themselves.
enum class Edits { None, Symbols, Samples };

// How samples stand to the file whose name they bear. Reading and storing begin it anew.
struct Origin {
  // Of the data file as it was read or stored; nothing for samples that were typed in or imported.
  std::optional<std::size_t> fingerprint{};
  Edits edits = Edits::None;
  bool inherited = false;  // the editor found all the edits there when it was entered

  void Note(Edits made) {
    edits = std::max(edits, made);
    inherited = false;
  }

  // Whether that file held these very samples, in this order.
  bool HeldTheSamples() const { return fingerprint && edits != Edits::Samples; }
};

// The samples of one data file. The two lists run in parallel.
struct DataSet {
  std::vector<SampleHeader> sampleHeaders{};
  std::vector<Analysis> analysisValues{};
  std::string dataFileName{};  // with drive and directory; "" for none
  Origin origin{};
  bool recalculated = false;  // the values are no longer raw, and must not be stored

  int sampleCount() const { return static_cast<int>(sampleHeaders.size()); }

  // Whether there is work that no file holds and that could still be stored.
  bool Unsaved() const { return origin.edits != Edits::None && sampleCount() > 0 && !recalculated; }
};

}  // namespace gorvan
