// Numbers of stirrup layouts and beam spans.
#include "project/layout_numbers.h"

#include <optional>

#include "persist/object/user_prompt.h"
#include "persist/text/integer_text.h"
#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"
#include "project/gj_pj_collect.h"
#include "project/lia_pj_collect.h"
#include "project/model_texts.h"

namespace vornak {

// Each refusal shows its error and reopens the prompt with an empty default, so only a cancel ends
// the loop without a number.
bool AskNewLayoutNumber(TGjPjkItem& item, TGjPjCollect& list) {
  UserPrompt& ask = CurrentPrompt();
  for (;;) {
    std::optional<std::string> answer = ask.InputText(std::string(model_texts::kInputLayoutCaption),
                                                      std::string(model_texts::kAskLayoutNumber), "");
    if (!answer) return false;
    // The answer is trimmed before the checks, so an answer of blanks alone counts as empty.
    std::string number(TrimBlanks(*answer));
    if (number.empty()) {
      ask.ShowError(std::string(model_texts::kEmptyLayoutNumber));
    } else if (list.CanSetCaption(number)) {
      item.SetPjBh(number);
      return true;
    } else {
      ask.ShowError(std::string(model_texts::kLayoutNumberRefused));
    }
  }
}

bool RenameLayout(TGjPjkItem& item, const std::string& text) {
  // Re-entering the current number succeeds without asking the item, so a layout is not refused as
  // a duplicate of itself.
  if (text == item.PjBh()) return true;
  // A copy is needed because CanSetCaption may change its argument and text is const.
  std::string caption = text;
  if (!item.CanSetCaption(caption)) {
    CurrentPrompt().ShowError(std::string(model_texts::kLayoutRenameRefused));
    return false;
  }
  item.SetPjBh(caption);
  return true;
}

bool RenameSpan(TLiaPjkItem& item, const std::string& text) {
  // Span numbers are not checked for duplicates here; empty text is the only refusal.
  if (text.empty()) return false;
  item.SetPjBh(text);
  return true;
}

std::string NewSpanPjBh(const std::string& templateId, const std::vector<std::string>& creationValues) {
  // The path of the node "增加" ran on ends with that node's own caption:
  // a span's number and name when it was a span's node.
  if (creationValues.empty()) return templateId;
  const std::string& value = creationValues.back();
  const size_t colon = value.find(':');
  if (colon == std::string::npos) return templateId;
  // Example: template "B2" with last value "3:Left" gives "3:B2"; "x:Left" or a value with no
  // colon gives plain "B2".
  const std::optional<int32_t> number = ParseInt32(TrimBlanks(std::string_view(value).substr(0, colon)));
  return number ? IntToStr(*number) + ":" + templateId : templateId;
}

}  // namespace vornak
