// The calculation tests' setting with the shipped library as the system
// library: records of the shipped templates and figures calculated with the
// shipped system data.
#pragma once

#include <string>

#include "calc_fixture.h"

namespace vornak::test {

class ShippedCalcTest : public CalcTest {
 protected:
  ShippedCalcTest();
  ~ShippedCalcTest() override;

  // A record of floor 1 ("Lx" as "kind:key", class `fxgcdh`, its own cover
  // `cover`, 0 the class's) with the entered values ("NAME=VALUE,..."),
  // calculated into node_; the run must give no alarm.
  TCustomGjsjElement& CalculateRecord(const std::string& kindAndKey, const std::string& input,
                                      const std::string& fxgcdh = "1", int32_t cover = 0);
  // The same, whatever the alarms (AlarmTexts() gives them).
  TCustomGjsjElement& CalculateAnyRecord(const std::string& kindAndKey, const std::string& input,
                                         const std::string& fxgcdh = "1", int32_t cover = 0);

 private:
  TGjCustomProject* previousSystem_;
  int records_ = 0;
};

}  // namespace vornak::test
