#pragma once

#include "core/data/data_file.h"
#include "support/suite_test.h"

namespace gorvan::test {

inline constexpr char kMainMenu[] = "Gorvan Data Handling Module";

// ROCKS.ROC, with three samples, is on the disk and loaded.
class EditorTest : public SuiteTest {
 protected:
  EditorTest() {
    using namespace var;
    DataSet rocks;
    AddSample(rocks, "B-1", {{SiO2, 50}, {TiO2, 0.85}, {FeO, 8}, {Fe2O3, 2}, {MgO, 10}, {K2O, 1.2}});
    AddSample(rocks, "A-2", {{SiO2, 60}, {Rb, 30}, {Sr, 400}});
    AddSample(rocks, "C-3", {{SiO2, 70}});
    LoadDataFile(WriteDataFile("ROCKS.ROC", rocks));
  }

  Ending Visit(const Steps& steps) { return Run(Program::Editor, steps); }

  float Value(int sample, int variable) const { return shared.data.analysisValues.at(sample)[variable]; }

  static std::string Names(const DataSet& data) {
    std::string names;
    for (const SampleHeader& header : data.sampleHeaders) names += (names.empty() ? "" : " ") + header.name;
    return names;
  }

  static Step OpenGrid() { return {Choose("View/Edit"), Sees("Use the current file?"), Key::Enter}; }

  // Makes the first sample's SiO2 51.5, and comes back to the menu.
  static Step Edit() { return {OpenGrid(), Type("51.5q")}; }

  // Stores under a new name, without Ti and K.
  static Step Store(std::string_view name) { return {SaveAs(name), Sees("Ti and K"), Type("n")}; }

  // Fills in the name of a new sample and accepts its header.
  static Step NameIt(std::string_view name) { return {Type(name), Key::Esc, Sees("to accept"), Key::Enter}; }
};

}  // namespace gorvan::test
