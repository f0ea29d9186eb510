#include "drawing/canvas.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "drawing/recording_canvas.h"

namespace vornak {
namespace {

TEST(RecordingCanvas, RecordsASmallDrawingExactly) {
  RecordingCanvas c;
  c.SetPen({0x0000FF, 2, PenStyle::Dash, PenMode::Copy});
  c.SetBrush({0xC0C0C0, BrushStyle::Clear});
  c.MoveTo({0, 0});
  c.LineTo({100, 0});
  c.LineTo({100, 50});
  {
    CanvasStateSaver saver(c);
    c.SetPen({kBlack, 1, PenStyle::Dot, PenMode::NotXor});
    c.IntersectClipRect({50, 50, 0, 0});
    c.Rectangle({10, 10, 40, 30});
  }
  const std::vector<LogicalPoint> triangle = {{0, 0}, {10, 0}, {5, 8}};
  c.Polygon(triangle);
  c.Polyline(triangle);
  Font font;
  font.height = -24;
  font.style = kFontBold;
  font.charset = kGb2312Charset;
  font.escapement = 900;
  c.SetFont(font);
  c.SetTextAlign({TextAlignX::Center, TextAlignY::Baseline});
  c.TextOut({50, 25}, "标注");
  c.Ellipse({0, 0, 20, 10});
  c.RoundRect({0, 0, 20, 10}, 4, 4);
  c.Arc({0, 0, 20, 20}, {20, 10}, {0, 10});
  c.Pie({0, 0, 20, 20}, {20, 10}, {10, 0});
  c.Chord({0, 0, 20, 20}, {0, 10}, {20, 10});
  c.FillRect({1, 2, 3, 4});
  c.InvertRect({-7, -7, 8, 8});
  c.SetClipRect(std::nullopt);
  c.SetMapping(ViewMapping::Screen({0, 0}, {1000, 500}, 96, 96, 1, {0, 0}));

  EXPECT_EQ(c.Text(),
            "pen color=clRed width=2 style=psDash mode=pmCopy\n"
            "brush color=clSilver style=bsClear\n"
            "line (0,0)-(100,0)\n"
            "line (100,0)-(100,50)\n"
            "save\n"
            "pen color=clBlack width=1 style=psDot mode=pmNotXor\n"
            "clip (0,0,50,50)\n"
            "rectangle (10,10,40,30)\n"
            "restore\n"
            "polygon (0,0) (10,0) (5,8)\n"
            "polyline (0,0) (10,0) (5,8)\n"
            "font name=宋体 height=-24 color=clBlack style=[fsBold] charset=GB2312_CHARSET "
            "pitch=fpDefault escapement=900\n"
            "align center baseline\n"
            "text (50,25) \"标注\"\n"
            "ellipse (0,0,20,10)\n"
            "roundrect (0,0,20,10) 4x4\n"
            "arc (0,0,20,20) (20,10) (0,10)\n"
            "pie (0,0,20,20) (20,10) (10,0)\n"
            "chord (0,0,20,20) (0,10) (20,10)\n"
            "fill (1,2,3,4)\n"
            "invert (-7,-7,8,8)\n"
            "clip none\n"
            "mapping window (0,500) (2540,-2540) viewport (0,0) (960,960)\n");
}

TEST(Canvas, RestoreBringsBackTheWholeState) {
  RecordingCanvas c;
  const Pen red{0x0000FF, 3, PenStyle::Solid, PenMode::Xor};
  c.SetPen(red);
  c.MoveTo({5, 5});
  c.Save();
  c.SetPen(Pen{});
  c.SetBrush({kBlack, BrushStyle::Cross});
  c.SetClipRect(LogicalRect{0, 0, 10, 10});
  c.MoveTo({9, 9});
  EXPECT_EQ(c.SavedDepth(), 1u);
  EXPECT_TRUE(c.Restore());
  EXPECT_EQ(c.GetPen(), red);
  EXPECT_EQ(c.GetBrush(), Brush{});
  EXPECT_FALSE(c.State().clip.has_value());
  EXPECT_EQ(c.State().penPos, (LogicalPoint{5, 5}));
  c.ClearRecord();
  EXPECT_FALSE(c.Restore());  // nothing saved: nothing happens
  EXPECT_TRUE(c.Lines().empty());
}

TEST(Canvas, UnchangedStateIsNotRecorded) {
  RecordingCanvas c;
  c.SetPen(Pen{});
  c.SetBrush(Brush{});
  c.SetFont(Font{});
  c.SetTextAlign(TextAlign{});
  EXPECT_TRUE(c.Lines().empty());
}

TEST(Canvas, ClipIntersectionsNarrow) {
  RecordingCanvas c;
  c.IntersectClipRect({0, 0, 100, 100});
  c.IntersectClipRect({50, -10, 150, 60});
  EXPECT_EQ(c.State().clip, (LogicalRect{50, 0, 100, 60}));
  c.IntersectClipRect({200, 200, 300, 300});
  ASSERT_TRUE(c.State().clip.has_value());
  EXPECT_TRUE(c.State().clip->IsEmpty());
}

TEST(Canvas, SaverRestoresWhenDrawingThrows) {
  RecordingCanvas c;
  try {
    CanvasStateSaver saver(c);
    c.SetBrush({kBlack, BrushStyle::Solid});
    throw std::runtime_error("draw failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(c.GetBrush(), Brush{});
  EXPECT_EQ(c.SavedDepth(), 0u);
}

TEST(RecordingCanvas, TextExtentUsesTheFixedMetric) {
  struct Case {
    const char* name;
    int32_t height;
    const char* text;
    TextSize size;
  } cases[] = {
      {"ASCII is half the height", -24, "ab", {24, 24}},
      {"odd height rounds up", 13, "a", {7, 13}},
      {"Chinese is the full height", -24, "标注", {48, 24}},
      {"mixed", -10, "A1钢", {20, 10}},
      {"default height", 0, "ab", {12, 12}},
      {"empty", -24, "", {0, 24}},
  };
  for (const auto& c : cases) {
    RecordingCanvas canvas(300);
    Font font;
    font.height = c.height;
    canvas.SetFont(font);
    EXPECT_EQ(canvas.TextExtent(c.text), c.size) << c.name;
    EXPECT_EQ(canvas.PixelsPerInchX(), 300);
    EXPECT_EQ(canvas.PixelsPerInchY(), 300);
  }
}

}  // namespace
}  // namespace vornak

namespace vornak {
namespace {

std::vector<std::string> TextLines(const RecordingCanvas& canvas) {
  std::vector<std::string> texts;
  for (const std::string& line : canvas.Lines()) {
    if (line.rfind("text ", 0) == 0) texts.push_back(line);
  }
  return texts;
}

// The fixed metric: ASCII 6 wide, other characters 12, lines 12 high.
TEST(Canvas, TextRectTable) {
  const struct {
    const char* name;
    LogicalRect rect;
    const char* text;
    TextRectFormat format;
    std::vector<std::string> expected;
  } cases[] = {
      {"left, y up", {0, 100, 100, 0}, "ab", {}, {"text (0,100) \"ab\""}},
      {"right", {0, 100, 100, 0}, "ab", {TextAlignX::Right}, {"text (88,100) \"ab\""}},
      {"centre", {0, 100, 100, 0}, "ab", {TextAlignX::Center}, {"text (44,100) \"ab\""}},
      {"words wrap", {0, 100, 50, 0}, "aaa bbb ccc", {TextAlignX::Left, true},
       {"text (0,100) \"aaa bbb\"", "text (0,88) \"ccc\""}},
      {"without wrap one line", {0, 100, 50, 0}, "aaa bbb ccc", {},
       {"text (0,100) \"aaa bbb ccc\""}},
      {"CJK breaks anywhere", {0, 100, 30, 0}, "钢筋翻样", {TextAlignX::Left, true},
       {"text (0,100) \"钢筋\"", "text (0,88) \"翻样\""}},
      {"a long word is cut", {0, 100, 30, 0}, "abcdefghij", {TextAlignX::Left, true},
       {"text (0,100) \"abcde\"", "text (0,88) \"fghij\""}},
      {"breaks and tabs", {0, 100, 200, 0}, "a\tb\r\nc", {},
       {"text (0,100) \"a       b\"", "text (0,88) \"c\""}},
      {"lines past the bottom are left out", {0, 20, 100, 0}, "a\nb\nc", {},
       {"text (0,20) \"a\"", "text (0,8) \"b\""}},
      {"y down", {0, 0, 100, 30}, "a\nb", {}, {"text (0,0) \"a\"", "text (0,12) \"b\""}},
  };
  for (const auto& c : cases) {
    RecordingCanvas canvas;
    canvas.TextRect(c.rect, c.text, c.format);
    EXPECT_EQ(TextLines(canvas), c.expected) << c.name;
    EXPECT_EQ(canvas.SavedDepth(), 0u) << c.name;
  }
}

TEST(Canvas, TextRectClipsToItsRectangleAndRestoresTheState) {
  RecordingCanvas canvas;
  canvas.TextRect({0, 100, 50, 0}, "x", {});
  EXPECT_EQ(canvas.Text(),
            "save\n"
            "clip (0,0,50,100)\n"
            "text (0,100) \"x\"\n"
            "restore\n");
}

}  // namespace
}  // namespace vornak
