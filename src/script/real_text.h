// The text form of a script real: general format, up to 15 significant
// digits, as the conversions and FloatToStr show it ("3", "2.5", "1E20").
#pragma once

#include <string>

namespace vornak {

std::string RealToText(double value);

}  // namespace vornak
