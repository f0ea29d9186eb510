// The parameter boxes a template author places: the parameter box
// (参数框), the bar data box (钢筋数据框), the choice box (选择框) and the memo.
#pragma once

#include <memory>
#include <string>

#include "library/figure_items/input_box.h"

namespace vornak {

// Font blue.
class TCustomGjCsEdit : public TCustomGjInput {
  VORNAK_CLASS(TCustomGjCsEdit)
 public:
  explicit TCustomGjCsEdit(TRvPersistent* owner = nullptr);

 protected:
  bool IsParameterBox() const override { return true; }
};

// EditStyle ctByteEdit.
class TGjCsEdit : public TCustomGjCsEdit {
  VORNAK_CLASS(TGjCsEdit)
 public:
  explicit TGjCsEdit(TRvPersistent* owner = nullptr);
};

// Bar data (count, grade, diameter, spacing, distribution length):
// EditStyle ctCallListEditor, 300 x 54.
class TGjGhZjEdit : public TCustomGjCsEdit {
  VORNAK_CLASS(TGjGhZjEdit)
 public:
  explicit TGjGhZjEdit(TRvPersistent* owner = nullptr);
};

// A choice among Items; the value is the chosen item's ItemValues line (the
// item itself when it has none), the Text the chosen item.
class TGjRadio : public TCustomGjInput {
  VORNAK_CLASS(TGjRadio)
 public:
  explicit TGjRadio(TRvPersistent* owner = nullptr);

  int32_t Columns() const { return Columns_; }
  void SetColumns(int32_t columns);  // >= 1
  int32_t ItemIndex() const { return ItemIndex_; }
  // -1 (none) or an item; Text and InputValue follow.
  void SetItemIndex(int32_t index);
  const std::string& Title() const { return Title_; }
  void SetTitle(const std::string& title) { SetPlain(Title_, title); }
  // Chooses the item whose value (or text) is value; none when no item has it.
  void SetInputValue(const std::string& value) override;
  std::string ItemValue(int index) const;

  void Draw(PaintRecord& record) override;
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  void DrawText(Canvas& canvas, const LogicalRect& rect, const std::string& text) override;

 private:
  int32_t Columns_ = 1;
  int32_t ItemIndex_ = -1;
  std::string Title_;
};

// A box of several lines (Strings); its Text is the lines joined by line
// breaks.  Only Strings is stored, so the update after reading (or any
// change) takes Text from them again.
class TGjMemo : public TCustomGjInput {
  VORNAK_CLASS(TGjMemo)
 public:
  explicit TGjMemo(TRvPersistent* owner = nullptr);
  TRvStringList& Strings() const { return *Strings_; }
  void SetStrings(TRvStringList* lines);
  void SetText(const std::string& text) override;
  void SetInputValue(const std::string& value) override;
  void UpdateFigure() override;

  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 private:
  std::unique_ptr<TRvStringList> Strings_;
};

}  // namespace vornak
