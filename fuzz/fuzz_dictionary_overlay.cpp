// Feeds arbitrary bytes to the reader of the user's dictionary labels, puts
// the pairs into a dictionary, writes them back as text and reads that
// again: the second reading must give the same pairs, and the dictionary
// must stay in key order with every name found.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "persist/dictionary/dictionary_overlay.h"
#include "persist/dictionary/english_to_chinese.h"
#include "persist/text/text_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  vornak::OverlayReadResult first = vornak::ParseDictionaryOverlay(bytes);
  vornak::TEnglishToChineseDir dir;
  vornak::ApplyDictionaryOverlay(dir, first.pairs);
  const vornak::TEnglishToChineseCollect& list = dir.Diractory();
  for (int i = 0; i < list.Count(); ++i) {
    if (i > 0 && list.Entry(i - 1).Key() > list.Entry(i).Key()) std::abort();
    if (dir.Find(list.Entry(i).EngLish()) < 0) std::abort();
  }
  std::string text;
  for (const auto& [name, label] : first.pairs) text += name + "=" + label + "\n";
  // Bytes that are no GBK come back as other text; the rest must read the same.
  const std::string gbk = vornak::Utf8ToGbk(text);
  if (vornak::GbkToUtf8(gbk) != text) return 0;
  if (vornak::ParseDictionaryOverlay(gbk).pairs != first.pairs) std::abort();
  return 0;
}
