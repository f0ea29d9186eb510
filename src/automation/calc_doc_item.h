// CalcDocItem: the answer of CalcDoc, a project item of the summary
// ("TGsDataItemPrj" in the text) that carries a calculated project's four
// result lists and the file name the caller gave.  Only written: the
// summary's own item class reads the text.
#pragma once

#include <string>

#include "calc/djtjb_list.h"
#include "calc/gj_tdeb_list.h"
#include "calc/gjtjb_list.h"
#include "calc/gjylb_list.h"
#include "persist/object/rv_persistent.h"

namespace vornak {

class TCustomGjNodeItem;

class CalcDocItem : public TRvPersistent {
  VORNAK_CLASS(CalcDocItem)
 public:
  // Copies of node's cutting list, bar and joint statistics and quota list.
  CalcDocItem(const TCustomGjNodeItem& node, std::string fileName);

  const std::string& FileName() const { return FileName_; }
  const TGjylbList& Gjylb() const { return Gjylb_; }
  const TGjtjbList& Gjtjb() const { return Gjtjb_; }
  const TDjtjbList& Djtjb() const { return Djtjb_; }
  const TGjTdebList& GjTdeb() const { return GjTdeb_; }

 private:
  std::string Dh_;         // the item's name in a summary: none here
  Extended ZLJ_ = 0;       // total weights, t: a summary computes them
  Extended ZLSh_ = 0;
  std::string FileName_;   // as the caller passed it
  TGjylbList Gjylb_;
  TGjtjbList Gjtjb_;
  TDjtjbList Djtjb_;
  TGjTdebList GjTdeb_;
};

}  // namespace vornak
