// The calculation tests' setting with the shipped library.
#include "shipped_calc_fixture.h"

#include "library/library_state.h"
#include "project/current_project.h"
#include "project/gjsjk_item.h"
#include "shipped_library.h"

namespace vornak::test {

// The system project in use before the test is kept so the destructor can put it back; the
// built-in templates load first, and then the shipped library's system project becomes the system
// project.
ShippedCalcTest::ShippedCalcTest() : previousSystem_(GetSystemProject()) {
  LoadBuiltInTemplates();
  SetSystemProject(&Shipped().System().GjProject());
}

// Restores the earlier system project so that later tests do not calculate against the shipped
// one.
ShippedCalcTest::~ShippedCalcTest() { SetSystemProject(previousSystem_); }

TCustomGjsjElement& ShippedCalcTest::CalculateRecord(const std::string& kindAndKey, const std::string& input,
                                                     const std::string& fxgcdh, int32_t cover) {
  // The alarm check fails the test but does not stop it, and the element is still returned for
  // further checks.
  TCustomGjsjElement& element = CalculateAnyRecord(kindAndKey, input, fxgcdh, cover);
  EXPECT_EQ(AlarmTexts(), Lines{}) << kindAndKey << " " << input;
  return element;
}

TCustomGjsjElement& ShippedCalcTest::CalculateAnyRecord(const std::string& kindAndKey, const std::string& input,
                                                        const std::string& fxgcdh, int32_t cover) {
  // Record numbers count per fixture, E1, E2 and so on, which is why expected alarm texts begin
  // with the record's number.
  TGjsjkItem& record = AddRecord({"1", fxgcdh, "E" + std::to_string(++records_), "", kindAndKey});
  record.SetBhchd(cover);
  TCustomGjsjElement& element = ElementOf(record);
  element.InitInput();
  element.SetInputText(input);
  // node_ is not cleared here, so rows add to those of earlier records unless the caller clears
  // node_ first.
  element.Calculate(&node_);
  return element;
}

}  // namespace vornak::test
