// A table written to the file the user names: the format by extension, the
// question before replacing a file, and failures shown in words.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "persist/object/scripted_prompt.h"
#include "reports/csv_export.h"
#include "reports/table_export.h"
#include "reports/text_export.h"
#include "support/scratch_dir.h"
#include "test_table.h"

namespace vornak {
namespace {

namespace fs = std::filesystem;
using test::NumberedEntries;
using test::ScratchDir;
using test::TTestTable;

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(TableExport, FormatFollowsTheExtension) {
  const std::pair<const char*, std::optional<TableFileFormat>> cases[] = {
      {"a.txt", TableFileFormat::Text}, {"A.TXT", TableFileFormat::Text}, {"b.Csv", TableFileFormat::Csv},
      {"c.xlsx", TableFileFormat::Xlsx}, {"表.PDF", TableFileFormat::Pdf}, {"dir.csv/d.xls", std::nullopt},
      {"e", std::nullopt}, {"f.txt.bak", std::nullopt}, {".txt", std::nullopt},
  };
  for (const auto& [name, format] : cases) EXPECT_EQ(TableFileFormatOf(name), format) << name;
}

TEST(TableExport, WritesTheFormatItIsGiven) {
  ScratchDir dir;
  TTestTable table;
  auto entries = NumberedEntries(30);
  table.SetEntries(&entries);
  // The name does not decide: the format chosen does.
  ExportTable(table, dir / "text.csv", TableFileFormat::Text);
  EXPECT_EQ(FileBytes(dir / "text.csv"), TableText(table));
  ExportTable(table, dir / "table.csv", TableFileFormat::Csv);
  EXPECT_EQ(FileBytes(dir / "table.csv"), TableCsv(table));
  ExportTable(table, dir / "table.xlsx", TableFileFormat::Xlsx);
  EXPECT_EQ(FileBytes(dir / "table.xlsx").substr(0, 2), "PK");
  ExportTable(table, dir / "table.pdf", TableFileFormat::Pdf);
  EXPECT_EQ(FileBytes(dir / "table.pdf").substr(0, 5), "%PDF-");
}

TEST(TableExport, AsksBeforeReplacingAndShowsAFailure) {
  ScratchDir dir;
  TTestTable table;
  auto entries = NumberedEntries(3);
  table.SetEntries(&entries);
  const fs::path old = dir / "旧表.txt";
  std::ofstream(old) << "old";

  ScriptedPrompt refuse({false});
  {
    PromptScope scope(refuse);
    EXPECT_FALSE(ExportTableAsked(table, old, TableFileFormat::Text));
  }
  EXPECT_EQ(refuse.Shown(), std::vector<std::string>{"文件旧表.txt已存在,是否覆盖?"});
  EXPECT_EQ(FileBytes(old), "old");

  ScriptedPrompt agree({true});
  {
    PromptScope scope(agree);
    EXPECT_TRUE(ExportTableAsked(table, old, TableFileFormat::Text));
    EXPECT_TRUE(ExportTableAsked(table, dir / "new.csv", TableFileFormat::Csv));  // no question
  }
  EXPECT_EQ(FileBytes(old), TableText(table));
  EXPECT_EQ(agree.Shown().size(), 1u);

  ScriptedPrompt failure;
  {
    PromptScope scope(failure);
    EXPECT_FALSE(ExportTableAsked(table, dir / "missing" / "t.txt", TableFileFormat::Text));
  }
  ASSERT_EQ(failure.Shown().size(), 1u);
  EXPECT_NE(failure.Shown()[0].find("t.txt"), std::string::npos) << failure.Shown()[0];
  EXPECT_FALSE(fs::exists(dir / "missing"));
}

}  // namespace
}  // namespace vornak
