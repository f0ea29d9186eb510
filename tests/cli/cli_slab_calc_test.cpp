// vornak-cli calc and slab --bars on projects with a graphic slab (kind 12):
// three small slabs whose rows are worked by hand below.  Each project has
// floor 1 (Xtcs 1), class 4 "板" with cover 15, C10 at 0.617 kg/m, A8 at
// 0.395 kg/m, BanjLBJj 100, BanDjMgcd 15, GjQzms 10, and figures 201, 221,
// 222 whose cut length is _L + _H1 + _H2; the slab LB1 of floor 1, class 4
// holds slab B1 between the beams on the axes x = 0, x = 6000, y = 0 and
// y = 4000, 250 wide (faces at 125 from the axes).
#include <gtest/gtest.h>

#include <string>

#include "cli_run.h"
#include "support/scratch_dir.h"

namespace vornak::test {
namespace {

const std::string kData = std::string(VORNAK_TEST_DATA) + "/slab_calc/";
const std::string kHeader = "层号\t分项\t构件编号\t图号\t钢号直径\t根数\t个数\t断料长度\t重量\t接头数\t搭接\t备注\n";

// Bottom bars both ways, C10@200 along x and C10@150 along y.
//  x bars: the range from y = 0 to 4000 loses the strips of the beams on
//  y = 0 and y = 4000 (125 each): a piece of 3750, L = 3750 - 2 x 100 =
//  3550, MakeInt(17.75) = 18, 3550 / 17 = 208.8 > 200, so 19 bars at
//  3550 / 18 = 197.2, the first at y = 225.  Each runs between the faces
//  x = 125 and 5875 (5750) and reaches min(250 - 15, max(15 x 10, 5 x 10,
//  250 / 2)) = 150 into each beam: 6050; 19 x 6.05 x 0.617 = 70.924 kg.
//  y bars: a piece of 5750, L = 5550, MakeInt(37) = 37, 5550 / 36 = 154.2
//  > 150, so 38 bars at 150; 3750 + 2 x 150 = 4050; 38 x 4.05 x 0.617 =
//  94.956 kg.
const std::string kFourBeams = kHeader +
                               "1\t板\tB1\t201\tC10\t19\t1\t6050\t70.924\t0\t42\t底筋1@200\n"
                               "1\t板\tB1\t201\tC10\t38\t1\t4050\t94.956\t0\t42\t底筋2@150\n";

// A negative bar C10@200 over the beam on y = 0, GLength 2000, with A8@250
// distribution bars.
//  Along the beam the beams on x = 0 and x = 6000 cross it: one piece of
//  5750, usable 5750 - 2 x 100 = 5550: MakeInt(27.75) + 1 = 29 bars of
//  2000 (35.786 kg).  The distribution bars run between the crossing
//  beams, 5750 long; across the beam the line of 2000 loses the beam's
//  250: two pieces of 875, usable 675 each: 2 x (MakeInt(2.7) + 1) = 8
//  (8 x 5.75 x 0.395 = 18.170 kg).  The rows come in the order of the
//  slab's result nodes, each drawn bar's node by its caption: 分布筋 before
//  负筋.
const std::string kNegative = kHeader +
                              "1\t板\tB1\t222\tA8\t8\t1\t5750\t18.170\t0\t0\t分布筋(负筋1)@250\n"
                              "1\t板\tB1\t222\tC10\t29\t1\t2000\t35.786\t0\t42\t负筋(负筋1)@200\n";

// The first slab with a hole of 1000 x 1000 at its centre (x 2500..3500,
// y 1500..2500).  The x bars at y = 1605.6, 1802.8, 2000, 2197.2, 2394.4
// cross it: each gives two pieces from the beam (anchored 150) to the hole
// face less the cover 15: 2485 - 125 + 150 = 2510; 14 whole bars stay.
// The y bars at x = 2625 ... 3375 (six) give two pieces of 1485 - 125 +
// 150 = 1510 each; 32 whole bars stay.  The project merges slab rows
// (板钢筋表合并方式 0), so each drawn bar's rows become one of the average
// length: (14 x 6050 + 10 x 2510) / 24 = 4575, 52.260 + 15.487 = 67.747 kg;
// (32 x 4050 + 12 x 1510) / 44 = 3357.3, 79.963 + 11.180 = 91.143 kg.
const std::string kHole = kHeader +
                          "1\t板\tB1\t201\tC10\t24\t1\t4575\t67.747\t0\t42\t底筋1@200(已平均化)\n"
                          "1\t板\tB1\t201\tC10\t44\t1\t3357\t91.143\t0\t42\t底筋2@150(已平均化)\n";

TEST(CliSlabCalc, RowsOfTheThreeSlabsAsWorkedByHand) {
  const struct {
    const char* file;
    const std::string& rows;
  } cases[] = {{"four_beams.txt", kFourBeams}, {"negative.txt", kNegative}, {"hole.txt", kHole}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const ProgramRun run = RunCli({"calc", kData + c.file, "--rows"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, c.rows);
    // The component alone, and again: byte for byte the same.
    const ProgramRun node = RunCli({"calc", kData + c.file, "--rows", "--node", "1/4/LB1"});
    EXPECT_EQ(node.out, c.rows);
    EXPECT_EQ(RunCli({"calc", kData + c.file, "--rows", "--node", "1/4/LB1"}).out, node.out);
  }
}

TEST(CliSlabCalc, BarsPrintsEachPlacedPieceWithItsWorking) {
  const ProgramRun run = RunCli({"slab", kData + "hole.txt", "--bars"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The first x bar: anchored at both beams (Ws = We = 250, f = g = -1),
  // from -25 to 6025; the 8th meets the hole and ends at its face less
  // the cover, then starts again beyond it.
  EXPECT_NE(run.out.find("[B1]底筋1@200\t1\t0\t-25,225\t6025,225\t250\t250\t-1\t-1\t6050\t6050\t0\t0\t201\t0\n"),
            std::string::npos);
  EXPECT_NE(run.out.find("[B1]底筋1@200\t8\t0\t-25,1605.56\t2485,1605.56\t250\t-1\t-1\t0\t2510\t2510\t0\t0\t201\t0\n"),
            std::string::npos);
  size_t lines = 0;
  for (char ch : run.out) lines += ch == '\n';
  EXPECT_EQ(lines, 14u + 10u + 32u + 12u);
}

// The same drawing as a ".PJK" file calculates with the parameters of the
// project named, exactly as the project's slab.
TEST(CliSlabCalc, BarsOfAPjkFileWithAProjectsParameters) {
  ScratchDir dir;
  const std::string pjk = (dir / "four_beams.PJK").string();
  ASSERT_EQ(RunCli({"convert", kData + "four_beams_sheet.txt", pjk}).exitCode, 0);
  const ProgramRun drawing = RunCli({"slab", pjk, "--bars", "--project", kData + "four_beams.txt"});
  EXPECT_EQ(drawing.exitCode, 0) << drawing.err;
  EXPECT_EQ(drawing.out, RunCli({"slab", kData + "four_beams.txt", "--bars"}).out);
  EXPECT_NE(drawing.out, "");
}

}  // namespace
}  // namespace vornak::test
