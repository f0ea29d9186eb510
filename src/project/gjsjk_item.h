// TGjsjkItem: one component record, keyed by floor Csh, class Fxgcdh,
// component number GjBh, input description Srsm and kind Lx, owning the
// calculation element of its kind.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/indexed_doc_item.h"
#include "project/record_element.h"

namespace vornak {

class TGjCustomProject;

// The range of floor and class codes a sortable tree key holds exactly.
inline constexpr int32_t kMinKeyCode = -99999;
inline constexpr int32_t kMaxKeyCode = 9999999;

class TGjsjkItem : public TCustomIndexedDocItem {
  VORNAK_CLASS(TGjsjkItem)
 public:
  explicit TGjsjkItem(TRvPersistent* owner = nullptr);
  ~TGjsjkItem() override;

  int32_t Csh() const { return Csh_; }
  // Throws Error for a floor outside kMinKeyCode..kMaxKeyCode.
  void SetCsh(int32_t value);
  int32_t Fxgcdh() const { return Fxgcdh_; }
  // Throws Error for a class outside kMinKeyCode..kMaxKeyCode.
  void SetFxgcdh(int32_t value);
  const std::string& GjBh() const { return GjBh_; }
  void SetGjBh(const std::string& value);
  const std::string& Srsm() const { return Srsm_; }
  void SetSrsm(const std::string& value);
  // Always empty; setting stores nothing.
  std::string GjData() const { return {}; }
  void SetGjData(const std::string&) {}
  int32_t Xtgs() const { return Xtgs_; }
  void SetXtgs(int32_t value);
  int32_t Bhchd() const { return Bhchd_; }
  void SetBhchd(int32_t value);
  int32_t Djcd() const { return Djcd_; }
  // Values outside 0..50 are ignored.
  void SetDjcd(int32_t value);
  int32_t Djlx() const { return Djlx_; }
  void SetDjlx(int32_t value);
  int32_t KzLx() const { return KzLx_; }
  void SetKzLx(int32_t value);
  int32_t Lx() const { return Lx_; }
  // A different kind replaces the element by a fresh one of that kind.
  void SetLx(int32_t value);
  TRecordElement& ZElement() const { return *ZElement_; }
  // Copies value into the held element.
  void SetZElement(TRecordElement* value);

  // ---- Results
  // The element's stored results are either those of the record as it is
  // or absent.  A record needs calculation unless a calculation ran since
  // its last change or (read from a file or a copy of one) it holds stored
  // rows: the in-memory flag tells "calculated, gave no rows" from "not
  // calculated".  Undo snapshots carry the flag; files never do.
  bool NeedsCalculation() const;
  bool Calculated() const { return calculated_; }
  // The calculation run: the stored results are those of the record now.
  void SetCalculated() { calculated_ = true; }
  // Clears the stored results; the record needs calculation.
  void OutdateResults();
  // A change of the record's input (its fields, its element's template or
  // entered values) outside reading a stream or snapshot: outdates the
  // results.  The one place that decides it; the setters and the element
  // call it.
  void InputChanged();

  // The project above the record (through its list and document), else the
  // current project; may be null.
  TGjCustomProject* Project() const;

  // ---- Index fields ("Csh", "Fxgcdh", "Gjbh", "Srsm", "Lx")
  // The field's tree key and description; false for another field.
  bool GetFieldText(const std::string& field, std::string& key, std::string& description) const;
  // Each half of GetFieldText; nothing for another field.  The description
  // names floors and classes of project (the record's Project(); may be null).
  std::optional<std::string> FieldKey(const std::string& field) const;
  std::optional<std::string> FieldDescription(const std::string& field,
                                              const TGjCustomProject* project) const;
  // The inverse of the key; false for another field.  Floor and class codes
  // read as sortable keys ("0/99999") or as plain integers ("-1").
  bool SetFieldText(const std::string& field, const std::string& text);
  // Places the record below root, one level per index field down to its
  // leaf, the input description (see GjsjkTreeBuilder).
  void AddToTree(TCustomNodeItem& root, const std::vector<std::string>& indexFields);

  void FillTreeNode(TCustomNodeItem& root) override { AddToTree(root, IndexFieldNames()); }
  void FillFieldDefs(TIndexDefList& list, const std::vector<std::string>* fields) const override;
  void SetFieldValues(const std::vector<std::string>& values) override;
  std::vector<std::string> IndexKeyList(const std::vector<std::string>& fields) const override;

  // Csh ":" GjBh ":" Srsm.
  std::string KeyText() const override;
  std::string GetCaption() const override { return KeyText(); }
  LogicalRect CalcBounds() const override { return ZElement_->CalcBounds(); }
  void MoveBy(TDocView* view, Extended dx, Extended dy) override { ZElement_->MoveBy(view, dx, dy); }
  TRvPersistent* CurrentProject() const override;

  // Deep: the element and the calculated flag are copied too.
  void AssignTo(TPersistent& dest) const override;
  // A copy for the document's paste and duplicate: without results, needing
  // calculation.
  std::unique_ptr<TDocItem> Clone() const override;
  // Snapshot after the TDocItem data: Csh, Fxgcdh, GjBh, Srsm, GjData, Xtgs,
  // Bhchd, Djcd, Djlx, KzLx, Lx, the element's class name, its snapshot,
  // the calculated flag (boolean).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  std::string GjbhDescription(const TGjCustomProject* project) const;
  void ReplaceElement(std::unique_ptr<TRecordElement> element);
  template <class V>
  void SetInput(V& field, const V& value);

  int32_t Csh_ = 0;        // 层号 floor number
  int32_t Fxgcdh_ = 0;     // 分项号 component class code
  std::string GjBh_;       // 构件编号 component number
  std::string Srsm_;       // 输入说明 input description (tree leaf text)
  int32_t Xtgs_ = 1;       // 个数 number of identical components
  int32_t Bhchd_ = 0;      // 保护层 cover, mm; 0 = the class's cover
  int32_t Djcd_ = 0;       // 搭接 lap setting, 0..50
  int32_t Djlx_ = 0;       // 接头 splice type; 0 = the class's splice type
  int32_t KzLx_ = 0;       // 抗震 seismic (stirrup hook) type
  int32_t Lx_ = 0;         // 类型 element kind code
  std::unique_ptr<TRecordElement> ZElement_;  // 计算元素 the element; owned
  bool calculated_ = false;  // calculated since the last change; in memory only
};

// Throws Error (message with the code) unless kMinKeyCode <= code <= kMaxKeyCode.
void CheckKeyCode(int32_t code, std::string_view message);

}  // namespace vornak
