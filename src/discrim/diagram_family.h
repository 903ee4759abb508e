// The published diagrams: five families of rows of data, and the one menu that shows any of them.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/data/shared_data.h"
#include "plot/plot_record.h"

namespace gorvan::discrim {

using Quantity = float (*)(const Analysis&);

// A quantity gives the natural value; on a logarithmic axis the frame takes the logarithm. A value of 0 means
// "not determined", except in a difference whose terms are there and cancel.
struct Coordinate {
  Quantity of;
  Axis axis;
  Quantity terms = nullptr;  // of such a difference, added up
};

struct XYDiagram {
  Coordinate x, y;
  Quantity secondY = nullptr;  // with one, every sample is drawn twice, in two fixed symbols
};

struct Corner {
  Quantity of;
  std::string label;
};

struct TernaryDiagram {
  Corner left, apex, right;
  std::string subtitle{};
  bool (*takes)(const Analysis&) = nullptr;  // for a diagram that is valid for some rocks only
  PlotLegend legend{};
};

struct Diagram {
  std::string menuText;
  std::string caption;
  std::string fieldKey{};  // none for a diagram without fields
  std::variant<XYDiagram, TernaryDiagram> shape;
};

struct DiagramFamily {
  std::string heading;
  std::string fieldFile;
  int menuWidth;
  int menuMargin;
  bool sampleChoiceFirst = false;  // before "Change Plot Symbols"
  void (*help)(const DisplaySettings&) = nullptr;
  std::vector<Diagram> diagrams;
};

DiagramFamily TraceDiagrams();
DiagramFamily MajorDiagrams();
DiagramFamily GranitoidDiagrams();
DiagramFamily ManiarPiccoliDiagrams();
DiagramFamily MiscDiagrams();

// Where a sample lies in a diagram. What was not determined counts as lying on an axis, wherever its 0 is:
// without `plotOnAxes` it has no place.
XY PointOf(const XYDiagram& diagram, const Analysis& a, bool plotOnAxes);
Ternary PointOf(const TernaryDiagram& diagram, const Analysis& a);

void FamilyMenu(SharedData& shared, const DiagramFamily& family);

inline void TraceDiagramMenu(SharedData& shared) { FamilyMenu(shared, TraceDiagrams()); }
inline void MajorDiagramMenu(SharedData& shared) { FamilyMenu(shared, MajorDiagrams()); }
inline void GranitoidDiagramMenu(SharedData& shared) { FamilyMenu(shared, GranitoidDiagrams()); }
inline void ManiarPiccoliMenu(SharedData& shared) { FamilyMenu(shared, ManiarPiccoliDiagrams()); }
inline void MiscDiagramMenu(SharedData& shared) { FamilyMenu(shared, MiscDiagrams()); }

}  // namespace gorvan::discrim
