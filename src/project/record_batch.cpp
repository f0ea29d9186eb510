// The batch commands over picked records.
#include "project/record_batch.h"

#include <algorithm>
#include <optional>

#include "persist/object/user_prompt.h"
#include "persist/text/format.h"
#include "persist/text/text_codec.h"
#include "project/gjsjk_doc.h"
#include "project/gjsjk_item.h"
#include "project/model_texts.h"

namespace vornak {
namespace {

namespace texts = model_texts;

struct Pair {
  std::string left;
  std::string right;
};

// "left=right" with a non-empty left side; blanks around both sides dropped.
std::optional<Pair> ReadPair(std::string_view line) {
  // The line is split at the first '=': "a=b=c" gives left "a" and right "b=c"; an empty right
  // side is allowed.
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  Pair pair{std::string(TrimBlanks(line.substr(0, equals))), std::string(TrimBlanks(line.substr(equals + 1)))};
  if (pair.left.empty()) return std::nullopt;
  return pair;
}

// The pairs of the non-blank lines; the others go to bad, reported in one
// message.
std::vector<Pair> ReadPairs(const std::vector<std::string>& lines, std::string_view command,
                            std::string_view format, BatchResult& result) {
  std::vector<Pair> pairs;
  for (const std::string& line : lines) {
    // Blank lines are neither pairs nor bad; the good pairs are still returned when some lines are
    // bad, and the bad ones are shown together in one error.
    if (TrimBlanks(line).empty()) continue;
    if (std::optional<Pair> pair = ReadPair(line)) pairs.push_back(std::move(*pair));
    else result.badLines.push_back(line);
  }
  if (!result.badLines.empty()) {
    std::string listed;
    for (const std::string& line : result.badLines) listed += (listed.empty() ? "" : "\n") + line;
    CurrentPrompt().ShowError(Format(texts::kBadLines, {command, listed, format}));
  }
  return pairs;
}

// Runs change over the records after one undo snapshot; counts the records
// whose template or entered values differ afterwards.
template <class Change>
int ChangeRecords(TGjsjkDoc& doc, const std::vector<TGjsjkItem*>& records, Change change) {
  // With no records, no undo snapshot is taken; otherwise one snapshot covers the whole batch,
  // null records are skipped, and a record counts as changed only if its Mbbh or input text
  // differs afterwards.
  if (records.empty()) return 0;
  doc.SaveUndo();
  int changed = 0;
  for (TGjsjkItem* record : records) {
    if (!record) continue;
    const std::string figure = record->ZElement().Mbbh();
    const std::string input = record->ZElement().GetInputText();
    change(*record);
    if (record->ZElement().Mbbh() != figure || record->ZElement().GetInputText() != input) ++changed;
  }
  return changed;
}

bool HasInput(const TGjsjkItem& record, const std::string& name) {
  // Compares each entered line's name with SameText; lines without '=' are passed over.
  for (const std::string& line : record.ZElement().InputLines()) {
    std::optional<Pair> entered = ReadPair(line);
    if (entered && SameText(entered->left, name)) return true;
  }
  return false;
}

void EnterValues(TGjsjkItem& record, const std::vector<Pair>& pairs) {
  for (const Pair& pair : pairs) {
    // Only names the record already has an input for are set; other pairs are ignored for that
    // record.
    if (HasInput(record, pair.left)) record.ZElement().SetInputValue(pair.left, pair.right);
  }
}

}  // namespace

// Records whose Lx is 12 or 3 never take a figure replacement.
bool TakesFigureReplacement(const TGjsjkItem& record) { return record.Lx() != 12 && record.Lx() != 3; }

BatchResult ReplaceFigure(TGjsjkDoc& doc, const std::vector<TGjsjkItem*>& records, const std::string& figure) {
  BatchResult result;
  // A blank figure shows an error and changes nothing, with no undo snapshot.
  if (TrimBlanks(figure).empty()) {
    CurrentPrompt().ShowError(std::string(texts::kNoFigure));
    return result;
  }
  std::vector<TGjsjkItem*> taking;
  std::copy_if(records.begin(), records.end(), std::back_inserter(taking),
               [](const TGjsjkItem* record) { return record && TakesFigureReplacement(*record); });
  result.changed = ChangeRecords(doc, taking, [&](TGjsjkItem& record) {
    TRecordElement& element = record.ZElement();
    if (SameText(element.Mbbh(), figure)) return;
    // The entered text is saved before SetMbbh and InitInput reset the inputs, then put back, so
    // values carry over to the new template.
    const std::string entered = element.GetInputText();
    element.SetMbbh(figure);
    element.InitInput();
    element.SetInputText(entered);
  });
  return result;
}

std::string FigureKeyOf(const TGjsjkItem& record) {
  // The key is the record's Mbbh; without one it is the description, and without that the caption.
  if (!record.ZElement().Mbbh().empty()) return record.ZElement().Mbbh();
  std::string description = record.ZElement().GetDescription();
  return description.empty() ? record.GetCaption() : description;
}

BatchResult CopyParameters(TGjsjkDoc& doc, const std::vector<TGjsjkItem*>& records,
                           const std::vector<std::string>& figures, const std::vector<std::string>& lines) {
  BatchResult result;
  const std::vector<Pair> pairs = ReadPairs(lines, texts::kParameterCopyCaption, texts::kByNameFormat, result);
  // Returns early when no line gave a pair, including when every line was bad, so no undo snapshot
  // is taken.
  if (pairs.empty()) return result;
  std::vector<TGjsjkItem*> chosen;
  std::copy_if(records.begin(), records.end(), std::back_inserter(chosen), [&](const TGjsjkItem* record) {
    return record && std::any_of(figures.begin(), figures.end(),
                                 [&](const std::string& figure) { return SameText(figure, FigureKeyOf(*record)); });
  });
  result.changed = ChangeRecords(doc, chosen, [&](TGjsjkItem& record) { EnterValues(record, pairs); });
  return result;
}

BatchResult ChangeParametersByName(TGjsjkDoc& doc, const std::vector<TGjsjkItem*>& records,
                                   const std::vector<std::string>& lines) {
  BatchResult result;
  const std::vector<Pair> pairs = ReadPairs(lines, texts::kChangeByNameCaption, texts::kByNameFormat, result);
  if (pairs.empty()) return result;
  result.changed = ChangeRecords(doc, records, [&](TGjsjkItem& record) { EnterValues(record, pairs); });
  return result;
}

BatchResult ReplaceParameterValues(TGjsjkDoc& doc, const std::vector<TGjsjkItem*>& records,
                                   const std::vector<std::string>& lines) {
  BatchResult result;
  const std::vector<Pair> pairs = ReadPairs(lines, texts::kReplaceByValueCaption, texts::kByValueFormat, result);
  if (pairs.empty()) return result;
  result.changed = ChangeRecords(doc, records, [&](TGjsjkItem& record) {
    // Matches each entered value against the pairs' left sides, and the first matching pair wins:
    // with the pair "20=25", an entry "d=20" becomes "d=25".
    for (const std::string& line : record.ZElement().InputLines()) {
      std::optional<Pair> entered = ReadPair(line);
      if (!entered) continue;
      auto replacement = std::find_if(pairs.begin(), pairs.end(),
                                      [&](const Pair& pair) { return SameText(pair.left, entered->right); });
      if (replacement != pairs.end()) record.ZElement().SetInputValue(entered->left, replacement->right);
    }
  });
  return result;
}

}  // namespace vornak
