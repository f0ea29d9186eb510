// The library tests' helpers.
#include "library_fixture.h"

namespace vornak::test {

TCustomTxSpaceItem& AddItem(TCustomTkCollect& list, const std::string& number, const std::string& type,
                            const std::vector<std::string>& text) {
  auto* item = dynamic_cast<TCustomTxSpaceItem*>(list.AddNew());
  item->SetNumber(number);
  if (!type.empty()) item->SetFieldValue(dynamic_cast<TGjTkItem*>(item) ? "GjtYt" : "MbtLx", type);
  if (!text.empty()) item->TxSpace().SetText(text);
  return *item;
}

std::vector<std::string> Numbers(const TCustomTkCollect& list) {
  std::vector<std::string> numbers;
  for (int i = 0; i < list.Count(); ++i) numbers.push_back(list.Item(i)->Number());
  return numbers;
}

}  // namespace vornak::test
