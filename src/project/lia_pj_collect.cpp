// A beam's span list.
#include "project/lia_pj_collect.h"

#include "persist/object/loading.h"
#include "persist/text/integer_text.h"
#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"
#include "project/model_texts.h"

namespace vornak {

namespace {

// A substring test, so the waist-bar text anywhere in PjBh, including the number part, marks the
// item.
bool IsWaistBars(std::string_view pjbh) { return pjbh.find(model_texts::kWaistBars) != std::string_view::npos; }

int32_t NumberOf(std::string_view pjbh) {
  const size_t colon = pjbh.find(':');
  // A missing colon, a colon in first position or a prefix that is not an integer gives 0, and
  // such items are not moved by OrderBeamSpans.
  if (colon == std::string_view::npos || colon == 0) return 0;
  return ParseInt32(TrimBlanks(pjbh.substr(0, colon))).value_or(0);
}

std::string NameOf(std::string_view pjbh) {
  const size_t colon = pjbh.find(':');
  // Example: "2:Left" gives "Left", while "Left" and ":Left" come back whole, so a leading colon
  // stays in the name.
  return std::string(colon == std::string_view::npos || colon == 0 ? pjbh : pjbh.substr(colon + 1));
}

}  // namespace

SpanOrder OrderBeamSpans(const std::vector<std::string>& pjbhs) {
  std::vector<size_t> order;
  for (size_t i = 0; i < pjbhs.size(); ++i) {
    if (!IsWaistBars(pjbhs[i])) order.push_back(i);
  }
  for (size_t i = 0; i < pjbhs.size(); ++i) {
    if (IsWaistBars(pjbhs[i])) order.push_back(i);
  }
  // Item b goes before the first earlier item whose number reaches n (a waist-bar item needs one
  // above n); unnumbered items have 0 and never block. Example: "2:A","1:B","1:B-waist" becomes B,
  // B-waist, A.
  for (size_t b = 1; b < order.size(); ++b) {
    const std::string& item = pjbhs[order[b]];
    const int32_t n = NumberOf(item);
    if (n <= 0) continue;
    const bool waist = IsWaistBars(item);
    for (size_t a = 0; a < b; ++a) {
      const int32_t m = NumberOf(pjbhs[order[a]]);
      if (waist ? m > n : m >= n) {
        const size_t moved = order[b];
        order.erase(order.begin() + static_cast<std::ptrdiff_t>(b));
        order.insert(order.begin() + static_cast<std::ptrdiff_t>(a), moved);
        break;
      }
    }
  }
  SpanOrder result;
  result.from = order;
  int32_t counter = 0;
  for (size_t i : order) {
    const std::string name = NameOf(pjbhs[i]);
    // Old numbers are dropped: "5:A","7:B" become "1:A","2:B"; a waist-bar item repeats the count
    // before it, 0 if it comes first.
    if (!IsWaistBars(name)) ++counter;
    result.pjbh.push_back(IntToStr(counter) + ":" + name);
  }
  return result;
}

// ---- TLiaPjkItem

const ClassInfo& TLiaPjkItem::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TLiaPjkItem, TGjPjkItem>("TLiaPjkItem");
  return info;
}

TLiaPjkItem::TLiaPjkItem(TRvPersistent* owner)
    : TGjPjkItem(owner, ElementRole::BeamSpan, model_texts::kFirstSpan) {}

int32_t TLiaPjkItem::SpanNumber() const { return NumberOf(PjBh()); }

std::string TLiaPjkItem::SpanName() const { return NameOf(PjBh()); }

void TLiaPjkItem::SetSpanNumberText(const std::string& text) {
  const size_t colon = text.find(':');
  // With no colon, substr takes the whole text, so "4" and "4:x" both give number 4, and the
  // number is kept as typed, not parsed.
  const std::string number(TrimBlanks(std::string_view(text).substr(0, colon)));
  SetPjBh(number + ":" + SpanName());
}

std::unique_ptr<TDocItem> TLiaPjkItem::Clone() const {
  auto copy = std::make_unique<TLiaPjkItem>(Owner());
  AssignTo(*copy);
  return copy;
}

// ---- TLiaPjCollect

const ClassInfo& TLiaPjCollect::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TLiaPjCollect, TDataList>("TLiaPjCollect");
  return info;
}

TLiaPjCollect::TLiaPjCollect(TRvPersistent* owner) : TDataList(owner) {
  SetItemClass(TLiaPjkItem::StaticClassInfo());
  SetTitle(std::string(model_texts::kLiaPjCollectTitle));
  SetIndexFields({"Pjbh"});
}

// Every caption is accepted because Reorder renumbers the spans afterwards anyway.
bool TLiaPjCollect::CanSetCaption(std::string& /*caption*/) { return true; }

int TLiaPjCollect::Add(std::unique_ptr<TRvPersistent> item) {
  const TRvPersistent* added = item.get();
  int index = TDataList::Add(std::move(item));
  ReorderUnlessHeld();
  // Reorder may have moved the item, so its index is looked up again by pointer; during a Reorder
  // the raw index is returned.
  return reordering_ ? index : IndexOf(added);
}

void TLiaPjCollect::Insert(int index, std::unique_ptr<TRvPersistent> item) {
  TDataList::Insert(index, std::move(item));
  ReorderUnlessHeld();
}

void TLiaPjCollect::Delete(int i) {
  TDataList::Delete(i);
  ReorderUnlessHeld();
}

std::unique_ptr<TRvPersistent> TLiaPjCollect::Remove(const TRvPersistent* item) {
  std::unique_ptr<TRvPersistent> removed = TDataList::Remove(item);
  ReorderUnlessHeld();
  return removed;
}

void TLiaPjCollect::ReorderUnlessHeld() {
  // Skipped while the list is locked or a file is being read, so loading keeps the stored order
  // and numbers.
  if (reordering_ || Lock() != 0 || IsLoading()) return;
  Reorder();
}

void TLiaPjCollect::Reorder() {
  // The flag makes a nested call return at once and stops the overrides from starting another
  // reorder until it is cleared.
  if (reordering_) return;
  reordering_ = true;
  std::vector<std::string> pjbhs;
  for (int i = 0; i < Count(); ++i) {
    const auto* span = ItemAs<TGjPjkItem>(i);
    // A non-layout item enters as an empty PjBh, so it is an unnumbered ordinary span, and it is
    // never renamed below.
    pjbhs.push_back(span ? span->PjBh() : std::string());
  }
  const SpanOrder order = OrderBeamSpans(pjbhs);
  std::vector<std::unique_ptr<TRvPersistent>> items = ClearKeys();
  for (size_t k = 0; k < order.from.size(); ++k) {
    // items is indexed by old position, which is what order.from holds, and each item is added
    // back in the new order.
    std::unique_ptr<TRvPersistent> item = std::move(items[order.from[k]]);
    if (auto* span = dynamic_cast<TGjPjkItem*>(item.get())) span->SetPjBh(order.pjbh[k]);
    TDataList::Add(std::move(item));
  }
  reordering_ = false;
}

}  // namespace vornak
