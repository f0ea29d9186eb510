// The items of the three libraries.  Each carries its identifying fields and
// owns one template space (TxSpace); its key, the caption its collection
// sorts it by, is its number.
//
//   TCustomTxSpaceItem          TxSpace and the space factory
//     TMbtkItem                 Mbtbh, MbtLx; a component template (TMbSpace)
//       TGgtkItem               a stirrup figure (TGgSpace)
//     TGjTkItem                 GjtZs, GjTYt, GjTBh, GjTSm; a rebar figure (TGjSpace)
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/indexed_doc_item.h"
#include "library/mb_space.h"

namespace vornak {

class TCustomNodeItem;

// A field asked by name: its value, its display text, whether it is the key.
struct TkFieldValue {
  std::string value;
  std::string display;
  bool isKey = false;
};

class TCustomTxSpaceItem : public TCustomIndexedDocItem {
  VORNAK_CLASS(TCustomTxSpaceItem)
 public:
  ~TCustomTxSpaceItem() override;

  // The template space (owned, never null).
  TCustomMbSpace& TxSpace() const { return *TxSpace_; }
  // Copies value into the held space.
  void SetTxSpace(TCustomMbSpace* value);
  // The factory: a new space of the item's kind (owner: this item).
  virtual std::unique_ptr<TCustomMbSpace> CreateSpace() = 0;

  // The number, the item's key.  Setting it stores a different text, re-keys
  // the item in its collection and notifies the change (not while locked).
  virtual const std::string& Number() const = 0;
  virtual void SetNumber(const std::string& value) = 0;
  // The index field of the number ("Gjtbh", "Mbtbh").
  virtual std::string_view KeyField() const = 0;
  std::string GetCaption() const override { return Number(); }
  std::string KeyText() const override { return Number(); }
  // The owning collection's answer (its duplicate question); true outside one.
  bool CanSetCaption(std::string& caption) override;

  // A field by name (ASCII case folded); nothing for a name not answered.
  virtual std::optional<TkFieldValue> FieldValue(std::string_view name) const = 0;
  // Sets a field from text; false for the number, for other names and for
  // text that does not fit the field.
  virtual bool SetFieldValue(std::string_view name, const std::string& text) = 0;
  // Whether the tree has a level for the field.
  virtual bool HasLevel(std::string_view field) const = 0;

  // ---- Trees
  // Walks the index fields from root: an existing node of the field's value
  // is followed, except at the last level, where a node is created; missing
  // levels are created too.  Returns the node that holds the item.
  TCustomNodeItem& FillTreePath(TCustomNodeItem& root, const std::vector<std::string>& fields);
  void FillTreeNode(TCustomNodeItem& root) override { FillTreePath(root, IndexFieldNames()); }
  void FillFieldDefs(TIndexDefList& list, const std::vector<std::string>* fields) const override;
  std::vector<std::string> IndexKeyList(const std::vector<std::string>& fields) const override;
  // The values of the index fields through SetFieldValue (never the number).
  void SetFieldValues(const std::vector<std::string>& values) override;

  // Copies the fields (the number through its setter, re-keying, without
  // notifying) and the template space (deeply).
  void AssignTo(TPersistent& dest) const override;
  // Snapshot after the TDocItem data: the template space's snapshot.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 protected:
  TCustomTxSpaceItem(TRvPersistent* owner, std::unique_ptr<TCustomMbSpace> space);
  // The tree node class of a level.
  virtual std::unique_ptr<TCustomNodeItem> CreateLevelNode(std::string_view field) const = 0;
  // Stores a new number into field and re-keys the item.
  void StoreNumber(std::string& field, const std::string& value);
  // Stores a plain field, with notifications around a change.
  void StoreField(std::string& field, const std::string& value);

 private:
  std::vector<std::string> FieldsOrOwn(const std::vector<std::string>* fields) const;

  std::unique_ptr<TCustomMbSpace> TxSpace_;  // 图形 template space; owned
};

// A component template of the template library (组件图库).
class TMbtkItem : public TCustomTxSpaceItem {
  VORNAK_CLASS(TMbtkItem)
 public:
  // Mbtbh "组件编号", MbtLx "未定义", a TMbSpace.
  explicit TMbtkItem(TRvPersistent* owner = nullptr);

  const std::string& Mbtbh() const { return Mbtbh_; }
  void SetMbtbh(const std::string& value) { StoreNumber(Mbtbh_, value); }
  const std::string& MbtLx() const { return MbtLx_; }
  void SetMbtLx(const std::string& value) { StoreField(MbtLx_, value); }

  std::unique_ptr<TCustomMbSpace> CreateSpace() override;
  const std::string& Number() const override { return Mbtbh_; }
  std::string_view KeyField() const override;
  void SetNumber(const std::string& value) override { SetMbtbh(value); }
  // "MbtLx" the type; "Mbtbh" the number, the key.
  std::optional<TkFieldValue> FieldValue(std::string_view name) const override;
  // "MbtLx" only.
  bool SetFieldValue(std::string_view name, const std::string& text) override;
  // Every level.
  bool HasLevel(std::string_view) const override { return true; }

  void AssignTo(TPersistent& dest) const override;
  // Snapshot after the space: Mbtbh, MbtLx.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 protected:
  TMbtkItem(TRvPersistent* owner, std::unique_ptr<TCustomMbSpace> space);
  // "Mbtbh": TNodeMbtkMbbh; any other field: TNodeMbtkMbLx.
  std::unique_ptr<TCustomNodeItem> CreateLevelNode(std::string_view field) const override;

 private:
  std::string Mbtbh_;  // 组件编号 template number, the key
  std::string MbtLx_;  // 组件类型 template type (the component kind word)
};

// A stirrup figure of the stirrup library (箍筋图库).
class TGgtkItem : public TMbtkItem {
  VORNAK_CLASS(TGgtkItem)
 public:
  // As TMbtkItem, with a TGgSpace.
  explicit TGgtkItem(TRvPersistent* owner = nullptr);
  std::unique_ptr<TCustomMbSpace> CreateSpace() override;
};

// A rebar figure of the rebar library (钢筋图库).
class TGjTkItem : public TCustomTxSpaceItem {
  VORNAK_CLASS(TGjTkItem)
 public:
  // GjtZs 1, GjTYt "未定义", GjTBh "钢筋编号", GjTSm empty, a TGjSpace.
  explicit TGjTkItem(TRvPersistent* owner = nullptr);

  int32_t GjtZs() const { return GjtZs_; }
  void SetGjtZs(int32_t value);
  const std::string& GjTYt() const { return GjTYt_; }
  void SetGjTYt(const std::string& value) { StoreField(GjTYt_, value); }
  const std::string& GjTBh() const { return GjTBh_; }
  void SetGjTBh(const std::string& value) { StoreNumber(GjTBh_, value); }
  const std::string& GjTSm() const { return GjTSm_; }
  void SetGjTSm(const std::string& value) { StoreField(GjTSm_, value); }

  std::unique_ptr<TCustomMbSpace> CreateSpace() override;
  const std::string& Number() const override { return GjTBh_; }
  std::string_view KeyField() const override;
  void SetNumber(const std::string& value) override { SetGjTBh(value); }
  // "GjtZs" the decimal number, shown "%1d 折钢筋"; "GjtYt" the use;
  // "Gjtbh" the number, the key.
  std::optional<TkFieldValue> FieldValue(std::string_view name) const override;
  // "GjtZs" (a decimal integer, else refused) and "GjtYt".
  bool SetFieldValue(std::string_view name, const std::string& text) override;
  // "GjtYt" and "Gjtbh".
  bool HasLevel(std::string_view field) const override;

  void AssignTo(TPersistent& dest) const override;
  // Snapshot after the space: GjtZs, GjTYt, GjTBh, GjTSm.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 protected:
  // "Gjtbh": TNodeGjtkGjbh; "GjtYt": TNodeGjtkGjYt; others a plain node.
  std::unique_ptr<TCustomNodeItem> CreateLevelNode(std::string_view field) const override;

 private:
  int32_t GjtZs_ = 1;   // 折数 number of bends
  std::string GjTYt_;   // 用途 use, the grouping level
  std::string GjTBh_;   // 钢筋编号 figure number, the key
  std::string GjTSm_;   // 说明 description
};

}  // namespace vornak
