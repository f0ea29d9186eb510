// Bar-data texts and grades.
#include "calc/bar_spec.h"

#include <array>

#include "persist/text/float_text.h"
#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"

namespace vornak {

namespace {

constexpr std::string_view kGradeLetters = "ABCDEL";

// The part a token is stored into, in text order.
enum class Part { Count, Diameter, Spacing, Length, Anchorage };

// Grade 1..6 of a letter (either case), 0 for any other byte.
int32_t GradeOf(char c) {
  const size_t at = kGradeLetters.find(UpperAscii(c));
  return at == std::string_view::npos ? 0 : static_cast<int32_t>(at) + 1;
}

class BarSpecReader {
 public:
  ParsedBarSpec Read(std::string_view text) {
    for (char c : text) {
      if (c == '#' || c == '$' || c == '@' || GradeOf(c) != 0) {
        StoreToken();
        Switch(c);
      } else {
        token_ += c;
      }
    }
    std::string_view last = TrimBlanks(token_);
    if (last != "*" && last != "(" && last != ";") StoreToken();
    return result_;
  }

 private:
  void Switch(char c) {
    if (c == '#') {
      part_ = Part::Length;
    } else if (c == '$') {
      part_ = Part::Anchorage;
    } else if (c == '@') {
      if (part_ >= Part::Spacing) result_.faulty = true;
      part_ = Part::Spacing;
      result_.hasSpacing = true;
    } else {
      if (part_ >= Part::Diameter) result_.faulty = true;
      result_.bar.Gh = GradeOf(c);
      part_ = Part::Diameter;
    }
  }

  void StoreToken() {
    std::string_view token = TrimBlanks(token_);
    if (!token.empty()) {
      if (part_ == Part::Count) {
        std::optional<int32_t> count = ParseInt32(token);
        if (count) {
          result_.bar.Gs = *count;
          result_.hasCount = true;
        } else {
          result_.faulty = true;
        }
      } else if (std::optional<Extended> value = ParseExtended(token)) {
        Real() = *value;
        if (part_ == Part::Diameter) result_.hasDiameter = true;
      } else {
        result_.faulty = true;
      }
    }
    token_.clear();
  }

  Extended& Real() {
    BarSpec& s = result_.bar;
    switch (part_) {
      case Part::Spacing: return s.Jj;
      case Part::Length: return s.Fbc;
      case Part::Anchorage: return s.Mgcd;
      default: return s.Zj;
    }
  }

  ParsedBarSpec result_;
  Part part_ = Part::Count;
  std::string token_;
};

}  // namespace

ParsedBarSpec ParseBarSpec(std::string_view text) { return BarSpecReader().Read(text); }

std::string FormatBarSpec(const BarSpec& bar) {
  std::string text;
  if (bar.Gs > 0) text += std::to_string(bar.Gs);
  if (char letter = GradeLetter(bar.Gh)) text += letter;
  if (bar.Zj > 0) text += FloatToStr(bar.Zj);
  if (bar.Jj > 0) text += "@" + FloatToStr(bar.Jj);
  if (bar.Fbc > 0) text += "#" + FloatToStr(bar.Fbc);
  if (bar.Mgcd > 0) text += "$" + FloatToStr(bar.Mgcd);
  return text;
}

char GradeLetter(int32_t grade) {
  return grade >= 1 && grade <= 6 ? kGradeLetters[static_cast<size_t>(grade - 1)] : '\0';
}

int GradeGroup(int32_t grade) {
  constexpr std::array<int, 7> kGroups = {2, 1, 2, 4, 5, 2, 3};  // grades 0..6
  return grade >= 0 && grade <= 6 ? kGroups[static_cast<size_t>(grade)] : 2;
}

}  // namespace vornak
