// vornak-cli calc of a continuous beam (kind 3): its spans run their own
// templates, the top bars they hand on are joined into one bar saved with
// the beam.  The project carries two small span templates of its own.
#include <gtest/gtest.h>

#include "cli_run.h"

namespace vornak::test {
namespace {

// KL1: 左边跨 Ln 6000 and 右边跨 Ln 7000, supports a2 = a3 = 300, bottom
// bars 3C25 within each span, top bars 2C25 handed on (modes 0 and 1).
const std::string kBeamProject = VORNAK_SOURCE_DIR "/tests/cli/data/beam_project.txt";

// By hand (C25: 3.856 kg/m, GjQzms 10, stock length TCDJ 9000):
//   bottom, span 1: 3 x 6000                         69.408 kg
//   bottom, span 2: 3 x 7000                         80.976 kg
//   top: pieces 5400 and 6400 joined over the support (300 + 300):
//        _L = 5400 + 300 + 300 + 6400 = 12400, ends 15d = 375 -> 380 each,
//        2 x 13160 = 26.32 m                        101.490 kg
//        longer than the stock length: one joint a bar.
TEST(CliBeamCalc, SpansAndTheirJoinedTopBar) {
  ProgramRun run = RunCli({"calc", kBeamProject, "--rows"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "层号\t分项\t构件编号\t图号\t钢号直径\t根数\t个数\t断料长度\t重量\t接头数\t搭接\t备注\n"
            "1\t梁\tKL1\t201\tC25\t3\t1\t6000\t69.408\t0\t0\t下部筋\n"
            "1\t梁\tKL1\t201\tC25\t3\t1\t7000\t80.976\t0\t0\t下部筋\n"
            "1\t梁\tKL1\t201\tC25\t2\t1\t13160\t101.490\t2\t0\t上部通长筋(通长)\n");
  EXPECT_EQ(run.err, "");
  run = RunCli({"calc", kBeamProject});
  EXPECT_EQ(run.out, "components\t1\nrows\t3\nweight\t251.874\nC25\t251.874\n");
}

}  // namespace
}  // namespace vornak::test
