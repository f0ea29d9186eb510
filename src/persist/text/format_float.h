// FormatFloat: a real under a picture string.
#pragma once

#include <string>
#include <string_view>

#include "persist/text/extended.h"

namespace vornak {

// picture  := section [";" section [";" section]]   (positive; negative; zero)
// section  := { "0" | "#" | "." | "," | exponent | quoted | other byte }
// exponent := ("E" | "e") ("+" | "-") {"0"}
// quoted   := "'" bytes "'" | '"' bytes '"'
//
// "0" shows a digit or a zero, "#" a digit when there is one; the first "."
// is the decimal point, shown when fraction digits follow it; any ","
// groups the integer digits by thousands; integer digits beyond the
// placeholders go where the first one stands.  "E+" writes the exponent's
// sign always, "E-" only when negative, with at least as many digits as "0"s
// follow.  Quoted and other bytes are copied.  The negative section is
// written without a sign; a value shown by the first section gets "-" in
// front, unless every digit shown is zero ("0.##" of -0.001 is "0", not
// "-0").  An empty picture or an empty chosen section gives FloatToStr, and
// so does a value of more than 18 integer digits under a fixed picture.
//
// The digits are those of the value's 18-digit decimal form rounded half away
// from zero: FormatFloat("0.##", 1.005L) is "1.01", but the double 1.005 (in
// Extended 1.00499999999999989...) gives "1".
std::string FormatFloat(std::string_view picture, Extended value);

}  // namespace vornak
