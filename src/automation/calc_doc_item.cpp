// The answer of CalcDoc.
#include "automation/calc_doc_item.h"

#include "calc/gj_node.h"
#include "calc/gjylb_entry.h"
#include "calc/list_copy.h"

namespace vornak {

// Published in the summary item's order; the summary's child list and its
// two tables are empty for a single project and left out.
const ClassInfo& CalcDocItem::StaticClassInfo() {
  using C = CalcDocItem;
  // Built on the first call and shared afterwards. Dh, ZLJ and ZLSh get setters but stay empty or
  // zero here, so the text carries them at their defaults. The four lists get only a getter, which
  // gives the reader the item's own list object.
  static const ClassInfo info = ClassInfo::Of<C, TRvPersistent>(
      "TGsDataItemPrj",
      {Property::String<C>("Dh", [](const C& c) { return c.Dh_; }, [](C& c, std::string v) { c.Dh_ = std::move(v); }),
       Property::Float<C>("ZLJ", [](const C& c) { return c.ZLJ_; }, [](C& c, Extended v) { c.ZLJ_ = v; }),
       Property::Float<C>("ZLSh", [](const C& c) { return c.ZLSh_; }, [](C& c, Extended v) { c.ZLSh_ = v; }),
       Property::String<C>("FileName", [](const C& c) { return c.FileName_; },
                           [](C& c, std::string v) { c.FileName_ = std::move(v); }),
       Property::Object<C>("Gjylb", [](const C& c) { return &c.Gjylb_; }),
       Property::Object<C>("Gjtjb", [](const C& c) { return &c.Gjtjb_; }),
       Property::Object<C>("Djtjb", [](const C& c) { return &c.Djtjb_; }),
       Property::Object<C>("GjTdeb", [](const C& c) { return &c.GjTdeb_; })});
  // The same ClassInfo object is returned on every call.
  return info;
}

// Each list is constructed with this item.
CalcDocItem::CalcDocItem(const TCustomGjNodeItem& node, std::string fileName)
    : FileName_(std::move(fileName)), Gjylb_(this), Gjtjb_(this), Djtjb_(this), GjTdeb_(this) {
  // The entries are copied into the item's own lists. The workspace drops the node's results on
  // its next call, and the answer is written from these copies, not from the node.
  CopyEntries<TGjylbEntry>(node.Gjylb(), Gjylb_);
  CopyEntries<TGjtjbEntry>(node.Gjtjb(), Gjtjb_);
  CopyEntries<TDjtjbEntry>(node.Djtjb(), Djtjb_);
  CopyEntries<TGjTdeEntry>(node.GjTdeb(), GjTdeb_);
}

}  // namespace vornak
