// TLiaPjkItem, one span of a beam ("n:" + span name, and the element holding
// the span template's values), and TLiaPjCollect, a beam's span list "梁配筋",
// kept in span order and numbered 1, 2, ... with waist-bar items (名 with
// "腰筋") after the span they belong to.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "project/gj_pj_collect.h"

namespace vornak {

class TLiaPjkItem : public TGjPjkItem {
  VORNAK_CLASS(TLiaPjkItem)
 public:
  // PjBh "第一跨"; PjData a beam-span element.
  explicit TLiaPjkItem(TRvPersistent* owner = nullptr);

  // The span number of PjBh: the integer before ":" (0 when PjBh has no
  // ":" after its first character or the text before it is no integer).
  int32_t SpanNumber() const;
  // The span name: the text after the first ":" when that is not the first
  // character, else the whole PjBh.
  std::string SpanName() const;
  // Editing the number: keeps the span name and takes the number from text
  // (the text before ":", or the whole text without ":"), giving
  // number + ":" + name.
  void SetSpanNumberText(const std::string& text);

  std::unique_ptr<TDocItem> Clone() const override;
};

class TLiaPjCollect : public TDataList {  // 梁配筋 a beam's spans
  VORNAK_CLASS(TLiaPjCollect)
 public:
  // Items of TLiaPjkItem, title "梁配筋", index field "Pjbh".
  explicit TLiaPjCollect(TRvPersistent* owner = nullptr);

  // Duplicate numbers are accepted without asking.
  bool CanSetCaption(std::string& caption) override;

  // Each keeps the list ordered and numbered afterwards (Reorder), unless
  // the list is locked or a file is being read.
  int Add(std::unique_ptr<TRvPersistent> item) override;
  void Insert(int index, std::unique_ptr<TRvPersistent> item) override;
  void Delete(int i) override;
  std::unique_ptr<TRvPersistent> Remove(const TRvPersistent* item) override;

  // Orders and renumbers now (after a span's number was edited).
  void Reorder();

 private:
  void ReorderUnlessHeld();
  bool reordering_ = false;
};

// The span order of a list of PjBh texts: the items' old positions in their
// new order, and each one's new PjBh.  Waist-bar items ("腰筋") go after the
// spans, keeping their order; then every item with a number above 0 moves
// in front of the first earlier item whose number is at least its own (a
// waist-bar item: greater than its own); then the ordinary spans are
// numbered from 1 and a waist-bar item takes the number of the span before.
struct SpanOrder {
  std::vector<size_t> from;
  std::vector<std::string> pjbh;
};
SpanOrder OrderBeamSpans(const std::vector<std::string>& pjbhs);

}  // namespace vornak
