// Parameter table definitions: per template, the caption of each parameter
// column in the record grid and named display schemes saying which columns
// show, in which order.
//
//   TGjTkGridFieldDefList                one definition per template
//     TGjTkGridFieldDef   TkName         the template number (key)
//                         DefaultDef     the scheme used first
//                         TkDefs         TGjTkCsDefList: the schemes
//                           TGjTkCsDef   DefName, CsFields (TGjTkFieldViewList)
//                         CsFields       TGjTkFieldNameList: CsName -> CsCName
//   TTkCsFile             TkCsList       the ".Gdf" file's root
#pragma once

#include <string>

#include "drawing/data_list.h"

namespace vornak {

// A parameter's column: its name CsName (the key), caption CsCName and
// visibility; the two published forms show two of them each.
class TCustomGjTkFieldDef : public TRvPersistent {
  VORNAK_CLASS(TCustomGjTkFieldDef)
 public:
  using TRvPersistent::TRvPersistent;

  const std::string& CsName() const { return CsName_; }
  void SetCsName(const std::string& value) { CsName_ = value; }
  const std::string& CsCName() const { return CsCName_; }
  void SetCsCName(const std::string& value) { CsCName_ = value; }
  bool Visible() const { return Visible_; }
  void SetVisible(bool value) { Visible_ = value; }

  std::string GetCaption() const override { return CsName_; }
  void AssignTo(TPersistent& dest) const override;
  // Snapshot: CsName, CsCName, Visible, whatever the class.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  std::string CsName_;   // 参数代号 parameter name
  std::string CsCName_;  // 参数名 column caption
  bool Visible_ = true;  // 显示 column shown
};

// CsName and its column caption CsCName.
class TGjTkFieldNameDef : public TCustomGjTkFieldDef {
  VORNAK_CLASS(TGjTkFieldNameDef)
 public:
  using TCustomGjTkFieldDef::TCustomGjTkFieldDef;
};

// CsName and whether a scheme shows it.
class TGjTkFieldViewDef : public TCustomGjTkFieldDef {
  VORNAK_CLASS(TGjTkFieldViewDef)
 public:
  using TCustomGjTkFieldDef::TCustomGjTkFieldDef;
};

class TGjTkFieldNameList : public TDataList {  // "钢筋图库参数定义"
  VORNAK_CLASS(TGjTkFieldNameList)
 public:
  explicit TGjTkFieldNameList(TRvPersistent* owner = nullptr);
  TGjTkFieldNameDef* Def(int i) const { return ItemAs<TGjTkFieldNameDef>(i); }
  TGjTkFieldNameDef& AddField(const std::string& name, const std::string& caption);
};

class TGjTkFieldViewList : public TDataList {  // "钢筋图库参数显示"
  VORNAK_CLASS(TGjTkFieldViewList)
 public:
  explicit TGjTkFieldViewList(TRvPersistent* owner = nullptr);
  TGjTkFieldViewDef* Def(int i) const { return ItemAs<TGjTkFieldViewDef>(i); }
  TGjTkFieldViewDef& AddView(const std::string& name, bool visible);
};

// A display scheme: its name and the columns it shows, in order.
class TGjTkCsDef : public TRvPersistent {
  VORNAK_CLASS(TGjTkCsDef)
 public:
  explicit TGjTkCsDef(TRvPersistent* owner = nullptr);

  const std::string& DefName() const { return DefName_; }
  void SetDefName(const std::string& value) { DefName_ = value; }
  TGjTkFieldViewList& CsFields() { return CsFields_; }
  const TGjTkFieldViewList& CsFields() const { return CsFields_; }
  // Copies value.
  void SetCsFields(TGjTkFieldViewList* value);

  std::string GetCaption() const override { return DefName_; }
  void AssignTo(TPersistent& dest) const override;
  // Snapshot: DefName, then the field list's.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  std::string DefName_;           // 表格方案 scheme name
  TGjTkFieldViewList CsFields_;   // the columns shown; owned
};

class TGjTkCsDefList : public TDataList {  // "钢筋图库参数表方案定义"
  VORNAK_CLASS(TGjTkCsDefList)
 public:
  explicit TGjTkCsDefList(TRvPersistent* owner = nullptr);
  TGjTkCsDef* Def(int i) const { return ItemAs<TGjTkCsDef>(i); }
  // The first scheme of the name (ASCII case folded), or null.
  TGjTkCsDef* Find(std::string_view name) const;
};

// The definition of one template's record grid.
class TGjTkGridFieldDef : public TRvPersistent {
  VORNAK_CLASS(TGjTkGridFieldDef)
 public:
  explicit TGjTkGridFieldDef(TRvPersistent* owner = nullptr);

  const std::string& TkName() const { return TkName_; }
  void SetTkName(const std::string& value) { TkName_ = value; }
  const std::string& DefaultDef() const { return DefaultDef_; }
  void SetDefaultDef(const std::string& value) { DefaultDef_ = value; }
  TGjTkCsDefList& TkDefs() { return TkDefs_; }
  const TGjTkCsDefList& TkDefs() const { return TkDefs_; }
  void SetTkDefs(TGjTkCsDefList* value);
  TGjTkFieldNameList& CsFields() { return CsFields_; }
  const TGjTkFieldNameList& CsFields() const { return CsFields_; }
  void SetCsFields(TGjTkFieldNameList* value);

  std::string GetCaption() const override { return TkName_; }
  void AssignTo(TPersistent& dest) const override;
  // Snapshot: TkName, DefaultDef, the scheme list's, the field list's.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  std::string TkName_;            // 图形编号 template number
  std::string DefaultDef_;        // 缺省方案 the scheme used first
  TGjTkCsDefList TkDefs_;         // the schemes; owned
  TGjTkFieldNameList CsFields_;   // the parameters' captions; owned
};

class TGjTkGridFieldDefList : public TDataList {  // "钢筋图库参数表方案定义"
  VORNAK_CLASS(TGjTkGridFieldDefList)
 public:
  explicit TGjTkGridFieldDefList(TRvPersistent* owner = nullptr);
  TGjTkGridFieldDef* Def(int i) const { return ItemAs<TGjTkGridFieldDef>(i); }
  // The definition of the template (ASCII case folded), or null.
  TGjTkGridFieldDef* Find(std::string_view templateKey) const;
};

// The root of ".Gdf" files.
class TTkCsFile : public TRvPersistent {
  VORNAK_CLASS(TTkCsFile)
 public:
  explicit TTkCsFile(TRvPersistent* owner = nullptr);
  TGjTkGridFieldDefList& TkCsList() { return TkCsList_; }
  const TGjTkGridFieldDefList& TkCsList() const { return TkCsList_; }
  void SetTkCsList(TGjTkGridFieldDefList* value);

 private:
  TGjTkGridFieldDefList TkCsList_;  // owned
};

}  // namespace vornak
