// Writing a drawing as text.
#include "drawing/figures/sheet_report.h"

#include "drawing/figures/aux_axis_definitions.h"
#include "drawing/figures/figure_texts.h"
#include "drawing/figures/found_space.h"
#include "drawing/figures/offset_definitions.h"
#include "persist/text/float_text.h"
#include "persist/text/format_float.h"

namespace vornak {
namespace {


// Numbers are written with at most two decimals and no trailing zeros, for example 2.5 as "2.5"
// and 3 as "3".
std::string Number(Extended v) { return FormatFloat("0.##", v); }
std::string PointText(ModelPoint p) { return Number(p.x) + "," + Number(p.y); }
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A null carrier reads "none". Each shape kind writes its own fields, matching the CARRIER forms.
std::string CarrierText(const TTxFoundBx* carrier) {
  if (!carrier) return "none";
  CarrierShape s = carrier->Shape();
  switch (s.kind) {
    case CarrierKind::Segment:
      return "segment " + PointText(ToModelPoint(s.segment.start)) + " " + PointText(ToModelPoint(s.segment.end));
    case CarrierKind::Line:
      // An unbounded line is reported by its start point and the carrier's start direction only.
      return "line " + PointText(ToModelPoint(s.segment.start)) + " at " + Number(carrier->StartDirection());
    case CarrierKind::Arc:
      // The arc's angles are divided by kDegree to give the degrees the report uses.
      return "arc " + PointText(ToModelPoint(s.arc.Centre)) + " radius " + Number(s.arc.Radius) + " from " +
             Number(s.arc.StartAngle / kDegree) + " to " + Number(s.arc.EndAngle / kDegree);
    case CarrierKind::Circle:
      return "circle " + PointText(ToModelPoint(s.arc.Centre)) + " radius " + Number(s.arc.Radius);
  }
  // Reached only when the kind matches no case above.
  return "none";
}

// Accumulates every line in out_. Set is the entry point, and Take moves the text out, so Take is
// meant to be called once at the end.
class Writer {
 public:
  std::string Take() { return std::move(out_); }

  void Set(const TCustomFigureSet& set, const std::string& indent) {
    // The scale is written by FloatToStr in full precision, unlike the other numbers, which use
    // "0.##".
    Line(indent, "set " + set.ClassName() + " " + Quoted(set.Caption()) + " " + Number(set.TXWidth()) + "x" +
                     Number(set.TXHeight()) + " scale " + FloatToStr(set.Scale()) + " origin " +
                     PointText(set.Yd().Point()));
    // Each nesting level indents its children by two more spaces.
    std::string inner = indent + "  ";
    // Only a found space has systems, auxiliary axes and defined points. These are written before
    // the set's figures.
    if (auto* sheet = dynamic_cast<const TCustomFoundSpace*>(&set)) Sheet(*sheet, inner);
    // The reference dynamic_cast throws std::bad_cast if a member is not a TCustomFigure.
    for (int i = 0; i < set.FigureCount(); ++i) Figure(dynamic_cast<const TCustomFigure&>(*set.Figure(i)), inner);
  }

 private:
  void Line(const std::string& indent, const std::string& text) { out_ += indent + text + "\n"; }

  void Sheet(const TCustomFoundSpace& sheet, const std::string& indent) {
    // Sheet contents are written in this order: systems with their axes, then auxiliary axes, then
    // defined points.
    for (int i = 0; i < sheet.Zbxs().Count(); ++i) System(sheet, sheet.Zbxs().System(i), indent);
    for (int i = 0; i < sheet.FuZx().Count(); ++i) {
      const TTxFoundFz& axis = sheet.FuZx().Axis(i);
      // The kind's name is looked up in kAuxAxisKindNames by the CFzLx value.
      Line(indent, "aux " + Quoted(axis.Caption()) + " " + figure_texts::kAuxAxisKindNames[axis.CFzLx()] + " " +
                       CarrierText(axis.Carrier()));
    }
    for (int i = 0; i < sheet.Dwd().Count(); ++i) {
      const TTxDefineDwd& point = sheet.Dwd().Point(i);
      Line(indent, "point " + Quoted(point.Caption()) + " " + PointText(point.Dwd().Point()) + " " +
                       Quoted(point.Dwd().GetText()));
    }
  }

  void System(const TCustomFoundSpace& sheet, const TTxFoundZbx& system, const std::string& indent) {
    Line(indent, "system " + Quoted(system.Caption()) + " " + (system.IsArcSystem() ? "arc" : "rectangular") +
                     " rotation " + Number(system.Xzjd()) + " origin " + PointText(system.Yd().Point()));
    std::string inner = indent + "  ";
    // All first axes are written, then all second axes, each tagged with its group's name.
    for (const auto& [list, name] : {std::pair{&system.FirstAxes(), "first"}, std::pair{&system.SecondAxes(), "second"}}) {
      for (int i = 0; i < list->Count(); ++i) {
        Line(inner, "axis " + Quoted(list->Axis(i).Caption()) + " " + name + " " +
                        CarrierText(list->Axis(i).Carrier()));
      }
    }
    for (int i = 0; i < system.DimensionLines().Count(); ++i) {
      const TTxLabelLine& line = system.DimensionLines().Line(i);
      // Dimension lines with fewer than two vertices are skipped. Otherwise only the first and
      // last vertex are written; with three vertices, that is vertex 0 and vertex 2.
      if (line.DDList().Count() < 2) continue;
      Line(inner, "dimension " + Quoted(line.Text()) + " " + PointText(line.DDList().Vertex(0).Dwd().Point()) + " " +
                      PointText(line.DDList().Vertex(line.DDList().Count() - 1).Dwd().Point()));
    }
    // Crossings belong to the whole sheet. Each one is kept only when its definition is an
    // axis-crossing definition whose Zbx names this system's caption; any other crossing is
    // skipped.
    for (const PickedPoint& crossing : sheet.MainCrossings()) {
      auto* py = dynamic_cast<const TTxFoundPy*>(crossing.Definition());
      auto* axes = py ? dynamic_cast<const TTxDefPyzxpy*>(&py->Definition()) : nullptr;
      if (!axes || axes->Zbx() != system.Caption()) continue;
      Line(inner, "crossing " + Quoted(axes->Hz() + "/" + axes->Vz()) + " " + PointText(crossing.point));
    }
  }

  void Figure(const TCustomFigure& figure, const std::string& indent) {
    // A nested set recurses through Set at the same indent and writes its own members deeper.
    if (auto* set = dynamic_cast<const TCustomFigureSet*>(&figure)) return Set(*set, indent);
    // Bounds are normalized and written as integer logical units with std::to_string, not in the
    // "0.##" form.
    LogicalRect b = figure.Bounds().Normalized();
    Line(indent, "figure " + figure.ClassName() + " " + Quoted(figure.Caption()) + " bounds " +
                     std::to_string(b.left) + "," + std::to_string(b.top) + " " + std::to_string(b.right) + "," +
                     std::to_string(b.bottom));
  }

  std::string out_;
};

}  // namespace

std::string DescribeFigureSet(const TCustomFigureSet& set) {
  Writer writer;
  // The top set starts with no indent.
  writer.Set(set, "");
  return writer.Take();
}

}  // namespace vornak
