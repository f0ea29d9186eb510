// The calculation tests' setting: a project with the shipped system data
// made current, the system library ready, a running calculation with a node
// that records what is saved, and helpers that add figures and templates.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/calc_context.h"
#include "calc/calc_node.h"
#include "calc/gjsj_element.h"
#include "library/library_state.h"
#include "project/current_project.h"
#include "project/gj_project.h"

namespace vornak::test {

using Lines = std::vector<std::string>;

// Records every row and joint in the order they come, without merging.
class RecordingNode : public CalcNode {
 public:
  void AddBar(const GjylbRowValues& row) override { bars.push_back(row); }
  void AddStirrup(const GjylbRowValues& row) override { stirrups.push_back(row); }
  void AddJoint(const JointValues& joint) override { joints.push_back(joint); }
  std::vector<GjylbRowValues> bars;
  std::vector<GjylbRowValues> stirrups;
  std::vector<JointValues> joints;
};

class CalcTest : public ::testing::Test {
 protected:
  CalcTest();
  ~CalcTest() override;

  // A record of the project ("Csh,Fxgcdh,Gjbh,Srsm,Lx" values) and its element.
  TGjsjkItem& AddRecord(const Lines& values);
  static TCustomGjsjElement& ElementOf(const TGjsjkItem& record);
  // Figures and templates of the project's own libraries, with their texts.
  void AddFigure(const std::string& key, const Lines& text);
  void AddStirrupFigure(const std::string& key, const Lines& text);
  void AddTemplate(const std::string& key, const Lines& text);
  // A component (fields "Csh,Fxgcdh,Gjbh,Srsm", kind 2 added) whose
  // template runs the statements, calculated into node_.
  TCustomGjsjElement& CalculateScript(const Lines& statements, Lines fields = {"1", "1", "KZ1", ""});
  // A common parameter of the project (a Cysz line such as "GjQzms=10").
  void SetCommonParameter(const std::string& line);
  // The alarm texts of the run so far.
  Lines AlarmTexts() const;

  TGjProject project_;
  CurrentProjectScope current_{&project_};
  LibraryReadyScope ready_{true};
  CalcContext context_{&project_};
  CalcRunScope run_{context_};
  RecordingNode node_;

 private:
  int templates_ = 0;
};

}  // namespace vornak::test
