// Boxes whose points are located on an arc system's axes turn with the axis
// direction where they lie; mirrored or rotated, each box is still the image
// of what it was.  The system: radial axes every 30 degrees from 0 to 90,
// arcs of radius 5000 and 8000, centred at the sheet's origin.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "drawing/figures/model_points.h"
#include "drawing/shapes/rectangle.h"
#include "drawing/shapes/shape_classes.h"
#include "drawing/shapes/text_boxes.h"
#include "figure_test_support.h"
#include "geometry/plane.h"

namespace vornak {
namespace {

// Class registration comes before the arc system is added to doc; every box the test makes is
// added to this one document and none is removed.
struct ShapesOnAxesTest : ::testing::Test {
  void SetUp() override {
    testing::RegisterFigureTestClasses();
    RegisterShapeClasses();
    testing::AddTo(doc, testing::ArcSystem("W", {{"1", 0}, {"2", 30}, {"3", 30}, {"4", 30}}, {{"A", 5000}, {"B", 3000}}));
  }
  testing::TSheetDoc doc;
};

using Corners = std::array<ModelPoint, 4>;

// Pairs a builder, which creates a box and adds it to the document, with a reader of its four
// corners, so the test can compare the corners before and after an operation.
struct Shape {
  const char* what;
  std::function<TCustomFigure*(TCustomFiguresDoc&)> make;
  std::function<Corners(const TCustomFigure&)> corners;
};

// apply changes the figure in place; map sends a single point where apply should send it, so
// mapping the old corners gives the expected new ones.
struct Operation {
  const char* what;
  std::function<void(TCustomFigure&)> apply;
  std::function<ModelPoint(ModelPoint)> map;
};

// Both lambdas capture p1 and p2 by value and use the line through them: for (0, 0)-(1000, 1000),
// which is y = x, corner (6000, 2000) is sent to (2000, 6000).
Operation MirrorAcross(const char* what, ModelPoint p1, ModelPoint p2) {
  return {what, [=](TCustomFigure& f) { f.Mirror(p1, p2, nullptr); },
          [=](ModelPoint q) { return ReflectAcross(q, p1, p2); }};
}

Operation RotateAboutOrigin(const char* what, Extended degrees) {
  // Turns about the origin with both scales 1, so only the angle changes; apply and map both
  // multiply degrees by kDegree, so they agree on the angle.
  return {what, [=](TCustomFigure& f) { f.Transform({0, 0}, nullptr, degrees * kDegree, 1, 1); },
          [=](ModelPoint q) { return ToModelPoint(RotateScale(ToPoint(q), {0, 0}, degrees * kDegree, 1, 1)); }};
}

// For each expected corner, finds the distance to the nearest actual corner and keeps the largest.
// Corner order therefore does not matter: a mirror that lists the same corners in reverse order
// still scores 0.
Extended FarthestMiss(const Corners& expected, const Corners& actual) {
  Extended worst = 0;
  for (ModelPoint e : expected) {
    // Starting at the largest Extended lets the first distance always replace it.
    Extended nearest = std::numeric_limits<Extended>::max();
    for (ModelPoint a : actual) nearest = std::min(nearest, Distance(ToPoint(e), ToPoint(a)));
    worst = std::max(worst, nearest);
  }
  return worst;
}

TEST_F(ShapesOnAxesTest, MirroredAndRotatedBoxesAreImagesOfThemselves) {
  const Shape shapes[] = {
      {"centred rectangle",
       [](TCustomFiguresDoc& d) {
         TTxFRectangle* r = testing::AddTo(d, std::make_unique<TTxFRectangle>());
         r->SetYWidth(600);
         r->SetYHeight(200);
         r->SetXzjd(10);
         r->PlaceAt(nullptr, {6000, 2000});
         return r;
       },
       [](const TCustomFigure& f) { return static_cast<const TCustomRectangle&>(f).Corners(); }},
      {"two-point rectangle",
       [](TCustomFiguresDoc& d) {
         TTxXRect* r = testing::AddTo(d, std::make_unique<TTxXRect>());
         r->Qd().SetXY({6000, 2000});
         r->Zd().SetXY({7000, 2600});
         r->SetJd(10);
         return r;
       },
       [](const TCustomFigure& f) { return static_cast<const TCustomXRect&>(f).Corners(); }},
      {"text box",
       [](TCustomFiguresDoc& d) {
         TTxERectangle* r = testing::AddTo(d, std::make_unique<TTxERectangle>());
         r->SetXzjd(10);
         r->PlaceAt(nullptr, {6000, 2000});
         return r;
       },
       [](const TCustomFigure& f) { return static_cast<const TCustomERectangle&>(f).Corners(); }},
  };
  // Near radial axis 2 (30 degrees) the boxes land near 60, 0, 30 and 60.
  const Operation operations[] = {
      MirrorAcross("mirrored across y = x", {0, 0}, {1000, 1000}),
      MirrorAcross("mirrored across y = 1000", {0, 1000}, {1000, 1000}),
      MirrorAcross("mirrored across x = 5000", {5000, 0}, {5000, 1000}),
      RotateAboutOrigin("rotated by 30 degrees", 30),
  };
  for (const Shape& shape : shapes) {
    for (const Operation& operation : operations) {
      // The trace names the shape and the operation, so a failing check shows which of the twelve
      // pairs missed.
      SCOPED_TRACE(std::string(shape.what) + ", " + operation.what);
      // Each shape and operation pair builds a fresh box, so one operation's result never feeds
      // the next.
      TCustomFigure* figure = shape.make(doc);
      // Expected corners are read from the box as built, before apply runs, and then sent through
      // map.
      Corners expected = shape.corners(*figure);
      for (ModelPoint& corner : expected) corner = operation.map(corner);
      operation.apply(*figure);
      EXPECT_LT(FarthestMiss(expected, shape.corners(*figure)), 1e-6);
    }
  }
}

}  // namespace
}  // namespace vornak
