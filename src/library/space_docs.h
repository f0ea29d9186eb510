// The documents in which templates are drawn: a figure document whose
// content is one template space, with the template tool list (shapes, bar
// lines, parameter boxes, the view and block tools).
//
//   TCustomMbSpaceDoc     the tool list; Space() is the content
//     TMbSpaceDoc         component templates and stirrup figures (TMbSpace)
//     TGjSpaceDoc         rebar figures (TGjSpace)
#pragma once

#include <memory>
#include <string_view>

#include "drawing/figures_doc.h"

namespace vornak {

class TCustomMbSpace;

class TCustomMbSpaceDoc : public TCustomFiguresDoc {
  VORNAK_CLASS(TCustomMbSpaceDoc)
 public:
  TCustomMbSpace& Space() const;

 protected:
  // spaceCaption: the caption of the space's own tool ("模板图", "钢筋图").
  TCustomMbSpaceDoc(TRvPersistent* owner, std::string_view spaceCaption);
};

class TMbSpaceDoc : public TCustomMbSpaceDoc {
  VORNAK_CLASS(TMbSpaceDoc)
 public:
  explicit TMbSpaceDoc(TRvPersistent* owner = nullptr);
  // A new TMbSpace.
  std::unique_ptr<TDocItem> CreateFigureSet() override;
};

class TGjSpaceDoc : public TCustomMbSpaceDoc {
  VORNAK_CLASS(TGjSpaceDoc)
 public:
  explicit TGjSpaceDoc(TRvPersistent* owner = nullptr);
  // A new TGjSpace.
  std::unique_ptr<TDocItem> CreateFigureSet() override;
};

// Registers the template tool list in doc, in its order; the space's own
// tool ("TCustomMbSpace") comes last with spaceCaption.
void RegisterTemplateTools(TDocument& doc, std::string_view spaceCaption);

}  // namespace vornak
