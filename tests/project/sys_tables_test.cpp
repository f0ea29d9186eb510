// Floors, classes, weights and splice types: defaults, setter guards, order.
#include <gtest/gtest.h>

#include "project/sys_ini_data.h"

namespace vornak {
namespace {

TEST(SysTables, NewFloorHasDefaults) {
  TCSBHEntry floor;
  EXPECT_EQ(floor.Cg(), 3300.0L);
  EXPECT_EQ(floor.Xtcs(), 1);
}

}  // namespace
}  // namespace vornak
