// Feeds arbitrary bytes to the reader of "sysdata.ini" (GBK text: the data
// sections line by line, the option keys through the ini reader), then
// writes what was read back into the same text and reads that again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "persist/containers/ini_file.h"
#include "persist/text/text_codec.h"
#include "project/sys_ini_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  vornak::IniFile ini = vornak::IniFile::FromText(vornak::GbkToUtf8(bytes));
  vornak::TSysIniData first;
  first.LoadFromIni(ini);
  first.SaveToIni(ini);
  vornak::TSysIniData second;
  second.LoadFromIni(vornak::IniFile::FromText(ini.ToText()));
  return 0;
}
