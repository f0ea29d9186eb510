// The flat-method beam routines in a template script: the beam given by
// 初始化平法梁, ParsePfL and SetPfLCs, calculated by 计算平法梁 into rows,
// with the through bars joined by the stack.
#include <string>

#include "calc_fixture.h"

namespace vornak::test {
namespace {

class FlatBeamRoutines : public CalcTest {
 protected:
  FlatBeamRoutines() {
    const Lines bent = {"构件参数", "_L=0;", "_H1=0;", "_H2=0;", "钢筋计算", "Dlcd=_L+_H1+_H2;", "结束;"};
    const Lines straight = {"构件参数", "_L=0;", "钢筋计算", "Dlcd=_L;", "结束;"};
    const Lines stirrup = {"构件参数", "_H=0;", "_B=0;", "钢筋计算", "Dlcd=2*(_H+_B);", "结束;"};
    for (const char* key : {"221", "201", "405"}) AddFigure(key, bent);
    for (const char* key : {"001", "004"}) AddFigure(key, straight);
    AddFigure("401", stirrup);
  }

  // The rows saved: figure, count, remark and figure parameters.
  Lines Rows() const {
    Lines rows;
    for (const GjylbRowValues& row : node_.bars) {
      std::string text = row.Gjtbh + " " + std::to_string(row.Gs) + " " + row.Bz;
      for (const std::string& line : row.TxCs) text += " " + line;
      rows.push_back(text);
    }
    return rows;
  }

  // The beam of the calculation tests (two spans, 6600 and 5100 between the
  // supports' dividing lines, and a right cantilever of 1500; supports 300 |
  // 300; C25 anchored 40d), calculated by the statements given after it.
  void Calculate(const Lines& after) {
    Lines script = {"Bhchd:=25;", "La:=40;", "初始化平法梁(2, 0);", "ParsePfL('KL1(2A)', 0, 1);",
                    "ParsePfL('300×600 G2C12', 0, 0);", "ParsePfL('A8@100/200(2)', 0, 2);",
                    "ParsePfL('2C25+(2C12)', 0, 3);", "SetPfLCs('Ln', 6600, 3);", "SetPfLCs('Ln', 5100, 4);",
                    "SetPfLCs('Ln', 1500, 2);"};
    for (const char* target : {"3", "4"}) {
      for (const char* name : {"a1", "a2", "a3", "a4"}) {
        script.push_back(std::string("SetPfLCs('") + name + "', 300, " + target + ");");
      }
    }
    for (const char* line : {"ParsePfL('4C25', 3, 5);", "ParsePfL('6C25 4/2', 3, 6);", "ParsePfL('4C25', 3, 4);",
                             "ParsePfL('4C25', 4, 4);", "ParsePfL('4C25', 4, 6);"}) {
      script.push_back(line);
    }
    script.insert(script.end(), after.begin(), after.end());
    Calculate(script, {"@1=A6@400{缺省值:A6@400};"});
  }

  // A component whose template declares the parameters (entered with their
  // declared values) and runs the statements.
  void Calculate(const Lines& statements, const Lines& parameters) {
    Lines text = {"构件参数"};
    text.insert(text.end(), parameters.begin(), parameters.end());
    text.push_back("钢筋计算");
    text.insert(text.end(), statements.begin(), statements.end());
    text.push_back("结束;");
    AddTemplate("FB", text);
    TCustomGjsjElement& element = ElementOf(AddRecord({"1", "1", "KL1", "", "2:FB"}));
    element.InitInput();  // the declared values become the entered ones
    element.Calculate(&node_);
  }
};

TEST_F(FlatBeamRoutines, ThroughBarsAreJoinedAcrossTheSpansAndTheCantilever) {
  Calculate({"计算平法梁;"});
  const Lines rows = Rows();
  // The through bars, joined: from 25 short of span 1's outer column face
  // (275 past the dividing line, bent 15d = 375) through both spans to 25
  // short of the cantilever's tip, bent down 600 - 50:
  // 275 + 6600 + 5100 + 1500 - 25 = 13450.  The support bars over the
  // cantilever's root: 1800 into span 2 and to the tip, 1800 + 1475.
  EXPECT_EQ(rows.size(), 20u);
  EXPECT_EQ(rows[rows.size() - 2], "221 2 上部通长筋(通长) _L=13450 _H1=375 _H2=550");
  EXPECT_EQ(rows[rows.size() - 1], "221 2 支座负筋(通长) _L=3275 _H1=0 _H2=550");
  // Bars that are saved directly keep their values; the tie hooks, code
  // minimums, are rounded up to the modulus GjQzms (10: 75 becomes 80).
  EXPECT_EQ(rows[0], "201 4 下部筋 _L=7575 _H1=375 _H2=0");
  EXPECT_EQ(rows[1], "405 16 拉结筋@400 _L=262 _H1=80 _H2=80");
  EXPECT_EQ(AlarmTexts(), Lines{});
}

TEST_F(FlatBeamRoutines, TieHooksAreRoundedUpToTheModulus) {
  // 14 x 6 = 84 is a minimum: 90, not 80.
  Calculate({"GjLjH1:=14;", "计算平法梁;"});
  EXPECT_EQ(Rows()[1], "405 16 拉结筋@400 _L=262 _H1=90 _H2=80");
}

TEST_F(FlatBeamRoutines, CalculatedTwiceTheBeamGivesTheSameRowsTwice) {
  Calculate({"计算平法梁;", "计算平法梁;"});
  const Lines rows = Rows();
  ASSERT_EQ(rows.size(), 40u);
  EXPECT_EQ(Lines(rows.begin(), rows.begin() + 20), Lines(rows.begin() + 20, rows.end()));
}

TEST_F(FlatBeamRoutines, NegativeValuesAndEmptyBeamsAreAlarms) {
  Calculate({"初始化平法梁(2, 0);", "ParsePfL('(2)', 0, 1);", "SetPfLCs('Ln', -6000, 3);", "SetPfLCs('a1', '', 3);",
             "计算平法梁;", "初始化平法梁(2, 0);", "计算平法梁;"},
            {});
  // The empty value is no value; the spans without length are skipped;
  // the second beam has no span count.
  EXPECT_EQ(AlarmTexts(), (Lines{"KL1 平法梁参数Ln=-6000为负数,没有采用", "KL1 平法梁第1跨净跨长度不大于0,没有计算",
                                 "KL1 平法梁第2跨净跨长度不大于0,没有计算",
                                 "KL1 平法梁没有跨数标注(如(3)、(2A)),没有计算"}));
}

}  // namespace
}  // namespace vornak::test
