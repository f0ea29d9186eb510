// The flat-method annotation parser: a token reader with three delimiter
// sets and a small state machine (states 0..20).
//
// States: 0 section or bars, 1 after B (reading H), 2 span count, 3 stirrups,
// 4 dense-zone legs, 5 after them, 6 middle-zone spacing, 7 its legs, 8 after
// them, 9 top bars, 10 bottom bars, 11 side bars, 12 erection bars, 13/14
// left/right support bars, 15..18 the support bars' lengths in parentheses,
// 20 the second height H2.
#include "calc/flat_beam_annotation.h"

#include <optional>
#include <string>

#include "persist/text/number_parse.h"

namespace vornak {

namespace {

constexpr std::string_view kSpanCountDelimiters = " (),;";  // a beam number may hold "-", "*", "/"
constexpr std::string_view kParenDelimiters = " ()*+,/;";   // "-" starts a negative number
constexpr std::string_view kDelimiters = " ()*+,-/;";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal integer with an optional "-" (no blanks, no hexadecimal).
std::optional<int32_t> AsInteger(std::string_view token) {
  const size_t digits = !token.empty() && token[0] == '-' ? 1 : 0;
  if (token.size() == digits) return std::nullopt;
  for (size_t i = digits; i < token.size(); ++i) {
    if (!IsDigit(token[i])) return std::nullopt;
  }
  return ParseInt32(token);
}

// "300x600", "300 X 600" and "300×600" read as "300*600": a times sign
// between two numbers.
std::string NormalizeTimes(std::string_view text) {
  static constexpr std::string_view kTimesSign = "\xC3\x97";  // ×
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t width = text.substr(i, kTimesSign.size()) == kTimesSign ? kTimesSign.size()
                         : text[i] == 'x' || text[i] == 'X'            ? 1
                                                                        : 0;
    if (width != 0) {
      size_t before = out.size();
      while (before > 0 && out[before - 1] == ' ') --before;
      size_t after = i + width;
      while (after < text.size() && text[after] == ' ') ++after;
      if (before > 0 && IsDigit(out[before - 1]) && after < text.size() && IsDigit(text[after])) {
        out += '*';
        i += width;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

struct Token {
  std::string_view text;
  char delimiter = '+';
  bool lone = false;  // the token is a delimiter of its own
  bool toEnd = false; // the token runs to the end of the text
  size_t next = 0;    // where the following token starts
};

class AnnotationParser {
 public:
  AnnotationParser(FlatBeamState& state, int32_t target, int startState)
      : beam_(state), target_(target), state_(startState) {}

  void Run(std::string_view text) {
    const std::string normalized = NormalizeTimes(text);
    text_ = normalized;
    bool endedOnToken = false;
    while (pos_ < text_.size()) {
      const Token token = Read(pos_, Delimiters());
      parenNext_ = false;
      pos_ = token.next;
      endedOnToken = token.toEnd;
      if (!token.lone) Process(token.text);
      Delimiter(token.delimiter);
    }
    // The end of the text closes like "+" (also after a trailing delimiter,
    // so "4C25(3000)" and "4C25 " keep their bars).
    if (!text_.empty() && !endedOnToken) Delimiter('+');
  }

 private:
  // ---- Tokens
  std::string_view Delimiters() const {
    if (parenNext_) return kParenDelimiters;
    return state_ == 2 ? kSpanCountDelimiters : kDelimiters;
  }

  Token Read(size_t at, std::string_view delimiters) const {
    Token token;
    if (delimiters.find(text_[at]) != std::string_view::npos) {
      token.text = text_.substr(at, 1);
      token.delimiter = text_[at];
      token.lone = true;
      token.next = at + 1;
      return token;
    }
    size_t end = at;
    while (end < text_.size() && delimiters.find(text_[end]) == std::string_view::npos) ++end;
    token.text = text_.substr(at, end - at);
    if (end < text_.size()) {
      token.delimiter = text_[end];
      token.next = end + 1;
    } else {
      token.next = end;
      token.toEnd = true;
    }
    return token;
  }

  bool NextIsInteger() const {
    if (pos_ >= text_.size()) return false;
    const Token next = Read(pos_, Delimiters());
    return !next.lone && AsInteger(next.text).has_value();
  }

  // ---- Tokens by kind
  void Process(std::string_view token) {
    if (std::optional<int32_t> n = AsInteger(token)) {
      Integer(*n);
      return;
    }
    if (state_ == 2 && token.size() >= 2) {
      const char letter = token.back();
      const int kind = letter == 'A' || letter == 'a' ? 1 : letter == 'B' || letter == 'b' ? 2 : 0;
      std::optional<int32_t> n = AsInteger(token.substr(0, token.size() - 1));
      if (kind != 0 && n) {
        beam_.MakeSpans(*n, kind);
        state_ = 0;
        return;
      }
    }
    Other(token);
  }

  void Integer(int32_t n) {
    if (state_ == 2) {
      beam_.MakeSpans(n, 0);
      state_ = 0;
      return;
    }
    FlatBeamRecord* r = Record();
    if (!r) return;
    switch (state_) {
      case 0: r->B = n; state_ = 1; break;
      case 1: r->H = n; break;
      case 3:
        if (current_) {
          r->zone1 = WithSpacing(n);
          state_ = 4;
        } else {
          r->B = n;
          state_ = 1;
        }
        break;
      case 4: r->zone1.Fbc = n; state_ = 5; break;
      case 6:
        if (current_) r->zone2 = WithSpacing(n);
        state_ = 7;
        break;
      case 7:
        r->zone2.Fbc = n;
        if (r->zone1.Fbc > -1.5L && r->zone1.Fbc < 1.5L) r->zone1.Fbc = n;
        state_ = 8;
        break;
      case 9: case 10: case 11: case 12: case 13: case 14: Add(row_, n); break;
      case 15: r->Lf12 = n; if (group_ == 0) r->Lf11 = n; state_ = 16; break;
      case 16: r->Lf22 = n; if (group_ == 0) r->Lf21 = n; break;
      case 17: r->Lf32 = n; if (group_ == 0) r->Lf31 = n; state_ = 18; break;
      case 18: r->Lf42 = n; if (group_ == 0) r->Lf41 = n; break;
      case 20: r->H2 = n; break;
      default: break;
    }
  }

  // Bar data, with the side-bar prefixes: "G4C12" (anchored 15d into the
  // supports) and "N4C16" (anchored as bottom bars).
  void Other(std::string_view token) {
    std::string text(token);
    bool prefixed = false;
    if (!text.empty() && (text[0] == 'G' || text[0] == 'g' || text[0] == 'N' || text[0] == 'n')) {
      const bool anchored15 = text[0] == 'G' || text[0] == 'g';
      if (anchored15 && text.size() > 1 && text.find('$') == std::string::npos) text += "$15";
      text.erase(0, 1);
      prefixed = true;
    }
    const ParsedBarSpec parsed = ParseBarSpec(text);
    const bool valid = !parsed.faulty && parsed.hasDiameter && parsed.bar.Gh >= 1;
    if (valid && state_ == 1) state_ = 0;  // bars after the section
    if (prefixed && (state_ == 0 || state_ == 9 || state_ == 10)) state_ = 11;
    if (!valid) return;
    current_ = parsed.bar;
    added_ = false;
    if (state_ == 0) state_ = 9;
  }

  // ---- Delimiters
  void Delimiter(char c) {
    switch (c) {
      case '+':
        if (state_ >= 9 && state_ <= 14) AddUnlessAdded(row_);
        else if (state_ == 3 || state_ == 6) ToZone();
        break;
      case '-': state_ = 3; break;
      case '*':
        if (state_ == 0 || state_ == 9 || state_ == 10) state_ = 11;
        break;
      case '/': Slash(); break;
      case '(': OpenParen(); break;
      case ')': CloseParen(); break;
      case ';':
        row_ = 0;
        if (state_ >= 9 && state_ <= 14) {
          AddUnlessAdded(0);
          current_.reset();
          if (state_ == 9) state_ = 10;
        }
        break;
      case ' ':
      case ',':
        row_ = 0;
        if ((state_ == 3 || state_ == 6) && current_) {
          // A zone without legs is complete: what follows is the section
          // ("A10@100 300*700"), not a spacing.
          ToZone();
          state_ = 0;
        } else if (state_ == 2 || state_ == 4 || state_ == 5 || state_ == 7 || state_ == 8) state_ = 0;
        break;
      default: break;
    }
  }

  void Slash() {
    if (state_ == 1) {
      state_ = 20;
    } else if (state_ == 3 || state_ == 6) {
      ToZone();
      state_ = 6;
    } else if (state_ == 4 || state_ == 5) {
      state_ = 6;
    } else if (state_ >= 9 && state_ <= 14) {
      if (!NextIsInteger()) {
        AddUnlessAdded(row_);
        current_.reset();
      }
      ++row_;
    }
  }

  void OpenParen() {
    parenNext_ = true;
    switch (state_) {
      case 3: ToZone(); state_ = 4; break;
      case 6: ToZone(); state_ = 7; break;
      case 9: state_ = 12; break;
      case 10: AddUnlessAdded(row_); break;
      case 13: state_ = 15; break;
      case 14: state_ = 17; break;
      default: break;
    }
  }

  void CloseParen() {
    switch (state_) {
      case 12:
        AddUnlessAdded(row_);
        current_.reset();
        state_ = 9;
        break;
      case 15: case 16: ++group_; state_ = 13; break;
      case 17: case 18: ++group_; state_ = 14; break;
      default: break;
    }
  }

  // ---- The record
  FlatBeamRecord* Record() { return beam_.Target(target_); }

  BarSpec WithSpacing(int32_t n) const {
    BarSpec bar = *current_;
    bar.Jj = n;
    return bar;
  }

  // The current bar data becomes the zone of states 3 (zone 1) and 6 (zone 2).
  void ToZone() {
    FlatBeamRecord* r = Record();
    if (!r || !current_ || current_->Gh < 1) return;
    (state_ == 3 || state_ == 4 ? r->zone1 : r->zone2) = *current_;
  }

  // The list of a bar state, and whether its rows count from the last one.
  FlatBeamRows* List(FlatBeamRecord& r, bool& fromLast) const {
    fromLast = state_ == 10 || state_ == 11;
    switch (state_) {
      case 9: return &r.topBars;
      case 10: return &r.bottomBars;
      case 11: return &r.sideBars;
      case 12: return &r.erectionBars;
      case 13: return &r.leftSupportBars;
      case 14: return &r.rightSupportBars;
      default: return nullptr;
    }
  }

  void AddUnlessAdded(int row) {
    if (!added_) Add(row, 0);
  }

  // Adds the current bar data to row r with count n (its own count when n
  // is 0); a negative n marks that many bars of the row's last entry as not
  // anchored.
  void Add(int row, int32_t n) {
    FlatBeamRecord* r = Record();
    if (!r || !current_ || current_->Gh < 1) return;
    bool fromLast = false;
    FlatBeamRows* rows = List(*r, fromLast);
    if (!rows) return;
    FlatBeamEntry entry{*current_, 0};
    entry.bar.Gs = n > 0 ? n : current_->Gs;
    entry.remaining = entry.bar.Gs;
    const size_t at = static_cast<size_t>(row);
    if (at >= rows->size()) {
      rows->insert(fromLast ? rows->begin() : rows->end(), FlatBeamRow{entry});
      added_ = true;
      return;
    }
    FlatBeamRow& existing = fromLast ? (*rows)[rows->size() - 1 - at] : (*rows)[at];
    if (n < 0) {
      if (!existing.empty()) {
        existing.back().bar.Fbc = n;
        existing.back().bar.Mgcd = kNotAnchoredMark;
      }
      return;
    }
    existing.push_back(entry);
    added_ = true;
  }

  FlatBeamState& beam_;
  const int32_t target_;
  int state_;
  std::string_view text_;
  size_t pos_ = 0;
  bool parenNext_ = false;
  std::optional<BarSpec> current_;
  bool added_ = false;
  int row_ = 0;
  int group_ = 0;
};

int StartState(int32_t field) {
  switch (field) {
    case kFieldSpanCount: return 2;
    case kFieldStirrups: return 3;
    case kFieldTopBars: return 9;
    case kFieldBottomBars: return 10;
    case kFieldLeftSupport: return 13;
    case kFieldRightSupport: return 14;
    default: return 0;
  }
}

}  // namespace

void ParseFlatBeamAnnotation(FlatBeamState& state, std::string_view text, int32_t target, int32_t field) {
  if (!state.Target(target)) return;
  AnnotationParser(state, target, StartState(field)).Run(text);
}

}  // namespace vornak
