// The rules of the calculation through vornak-cli calc, on a small project
// of the shipped templates (data/calc_rules.txt, floor 1, 3300 high, C30
// multiples, stock 9000, GjQzms 10, the wall's edge distance "@/2"):
//   GZ1  a template saving one stirrup figure in two groups, 20 + 15 of 1800;
//   KZ9  a top-storey edge column, beam 1400 deep: 1.5 labE from the beam
//        bottom ends 125 past the beam's top, less than 15d;
//   L1   a 12 m C32 bar in a class that welds from 20 mm (no joint type);
//   Q1   a top-storey wall, vertical C12@200 from s/2, ties A6@600.
#include <gtest/gtest.h>

#include "cli_run.h"

namespace vornak::test {
namespace {

const std::string kRulesProject = VORNAK_SOURCE_DIR "/tests/cli/data/calc_rules.txt";

TEST(CliCalcRules, EachRowIsTheRuleWorkedByHand) {
  ProgramRun run = RunCli({"calc", kRulesProject, "--rows"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "层号\t分项\t构件编号\t图号\t钢号直径\t根数\t个数\t断料长度\t重量\t接头数\t搭接\t备注\n"
            // One figure's stirrups in two groups: 35 x 1800, never 20 x 3600.
            "1\t柱\tGZ1\t\tC8\t35\t1\t1800\t24.885\t0\t56\t箍筋\n"
            // Inner bars straight: 3300 - max(1900/6, 600, 500) - 25 = 2675 -> 2680.
            "1\t柱\tKZ9\t001\tC25\t2\t1\t2680\t20.636\t0\t0\t角筋\n"
            // Outer bars: the horizontal part max(1.5 x 1000 - 1375, 15 x 25) =
            // 375, up to 380: 2680 + 380 (not 2680 + 130).
            "1\t柱\tKZ9\t102\tC25\t2\t1\t3060\t23.562\t0\t0\t角筋(外侧)\n"
            "1\t柱\tKZ9\t001\tC25\t2\t1\t2680\t20.636\t0\t0\tb边中部筋\n"
            "1\t柱\tKZ9\t102\tC25\t2\t1\t3060\t23.562\t0\t0\tb边中部筋(外侧)\n"
            // Welded: one joint per bar, no 56d lap (12000, not 13792).
            "1\t梁\tL1\t001\tC32\t2\t1\t12000\t151.440\t2\t0\t12m通长筋\n"
            // From s/2: (ceil(2800/200) + 1) x 2 layers = 30 (28 from s); the
            // 12d top bend 144 rounds up to 150: 3285 -> 3290, + 150.
            "1\t墙\tQ1\t102\tC12\t30\t1\t3440\t91.642\t0\t56\t竖向分布筋\n"
            // Tie hooks max(10d, 75) = 75 -> 80 each: 182 -> 180, + 160.
            "1\t墙\tQ1\t405\tA6\t42\t1\t340\t3.170\t0\t49\t拉筋\n");
}

// Each class's weight is a row of its own, the classes without a quota code
// too (梁 and 墙 here), in tonnes; joints in 只.
TEST(CliCalcRules, QuotaRowsByClassInTheirUnits) {
  ProgramRun run = RunCli({"calc", kRulesProject, "--stats"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const size_t quota = run.out.find("套定额\n");
  ASSERT_NE(quota, std::string::npos) << run.out;
  EXPECT_EQ(run.out.substr(quota),
            "套定额\n"
            "定额编号\t定额名称\t单位\t数量\n"
            "4-4-3\t柱\tt\t0.115\n"
            "4-4-43\t电渣压力焊\t只\t2\n"
            "\t梁\tt\t0.153\n"
            "\t墙\tt\t0.096\n");
}

}  // namespace
}  // namespace vornak::test
