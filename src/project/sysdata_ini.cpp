// TSysIniData and "sysdata.ini".  The text pass reads the data sections line
// by line: a header line (the whole trimmed line, case-insensitive) selects
// its section, any other "[...]" line starts a section that is not ours, and
// every further line belongs to the current section.  Empty lines at the end
// of a section separate it from the next one.  The ini pass then reads the
// option keys of "系统参数".
//
// A floor line holds Csh;Cg;Chsm;Xtcs only, as older versions read it; the
// floor's anchorage and lap multiples and concrete grade live in a section of
// their own that older versions ignore.  A floor without a line there takes
// the default multiples (default_sys_data.h).
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "persist/containers/ini_file.h"
#include "persist/text/text_codec.h"
#include "project/default_sys_data.h"
#include "project/sys_bak_data.h"
#include "project/sys_ini_data.h"
#include "project/sys_options.h"
#include "project/sysdata_lines.h"

namespace vornak {
namespace {

namespace t = project_texts;

enum class Section { Cysz, MbInit, Fxgck, Csbhk, FloorMultiples, Djlxk, Gjbzbk, NGjbzbk, CyGjSm,
                     CyGhZj, GjbhDyb, FxgcBak, FxZtjgk, FxLxgjk, FxZdyk };

struct SectionDef {
  std::string_view header;
  Section section;
};

// In the order SaveToIni writes them.
constexpr std::array<SectionDef, 15> kSections = {{
    {t::kHeaderCsbhk, Section::Csbhk},
    {t::kHeaderFloorMultiples, Section::FloorMultiples},
    {t::kHeaderFxgck, Section::Fxgck},
    {t::kHeaderCysz, Section::Cysz},
    {t::kHeaderMbInit, Section::MbInit},
    {t::kHeaderCyGjSm, Section::CyGjSm},
    {t::kHeaderCyGhZj, Section::CyGhZj},
    {t::kHeaderGjbhDyb, Section::GjbhDyb},
    {t::kHeaderGjbzbk, Section::Gjbzbk},
    {t::kHeaderNGjbzbk, Section::NGjbzbk},
    {t::kHeaderDjlxk, Section::Djlxk},
    {t::kHeaderFxgcBak, Section::FxgcBak},
    {t::kHeaderFxZtjgk, Section::FxZtjgk},
    {t::kHeaderFxLxgjk, Section::FxLxgjk},
    {t::kHeaderFxZdyk, Section::FxZdyk},
}};

// The lines of one section, as found in the file.
struct Block {
  Section section;
  std::vector<std::string> lines;
};

std::optional<Section> SectionOfHeader(std::string_view trimmed) {
  for (const SectionDef& def : kSections) {
    if (SameText(trimmed, def.header)) return def.section;
  }
  return std::nullopt;
}

bool IsSectionLine(std::string_view trimmed) {
  return trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']';
}

std::vector<Block> ReadBlocks(const std::vector<std::string>& lines) {
  std::vector<Block> blocks;
  bool inOwnSection = false;
  for (const std::string& line : lines) {
    std::string_view trimmed = TrimBlanks(line);
    if (std::optional<Section> s = SectionOfHeader(trimmed)) {
      blocks.push_back({*s, {}});
      inOwnSection = true;
    } else if (IsSectionLine(trimmed)) {
      inOwnSection = false;
    } else if (inOwnSection) {
      blocks.back().lines.push_back(line);
    }
  }
  for (Block& b : blocks) {
    while (!b.lines.empty() && TrimBlanks(b.lines.back()).empty()) b.lines.pop_back();
  }
  return blocks;
}

// ---- rows from lines; a row whose key is already in the table is skipped.

void AppendClass(TFxgck& table, std::string_view line) {
  std::optional<ClassLine> row = ParseClassLine(line);
  if (!row || table.FindClass(row->Fxgcdh)) return;
  auto e = std::make_unique<TFXGCKEntry>();
  e->SetFxgcdh(row->Fxgcdh);
  e->SetFxgcmc(row->Fxgcmc);
  e->SetBhchd(row->Bhchd);
  e->SetDedh(row->Dedh);
  e->SetDjlx(row->Djlx);
  e->SetDjZj(row->DjZj);
  table.Add(std::move(e));
}

// The multiples lines of the file by floor (the first line of a floor).
using MultiplesByFloor = std::map<int32_t, FloorMultiplesLine>;

MultiplesByFloor ReadMultiples(const std::vector<Block>& blocks) {
  MultiplesByFloor multiples;
  for (const Block& block : blocks) {
    if (block.section != Section::FloorMultiples) continue;
    for (const std::string& line : block.lines) {
      if (std::optional<FloorMultiplesLine> row = ParseFloorMultiplesLine(line)) {
        multiples.try_emplace(row->Csh, *row);
      }
    }
  }
  return multiples;
}

// Multiples the file gives replace the defaults; negative ones are ignored.
void AppendFloor(TCsbhk& table, std::string_view line, const MultiplesByFloor& multiples) {
  std::optional<FloorLine> row = ParseFloorLine(line);
  if (!row || table.FindFloor(row->Csh)) return;
  auto e = std::make_unique<TCSBHEntry>();
  e->SetCsh(row->Csh);
  e->SetCg(row->Cg);
  e->SetChsm(row->Chsm);
  e->SetXtcs(row->Xtcs);
  SetDefaultMultiples(*e);
  if (auto own = multiples.find(row->Csh); own != multiples.end()) {
    for (int g = 1; g <= kGradeGroupCount; ++g) {
      e->SetCMgCd(g, own->second.La[g - 1]);
      e->SetCDjCd(g, own->second.Le[g - 1]);
    }
    e->SetTBh(own->second.TBh);
  }
  table.Add(std::move(e));
}

void AppendSplice(TDjlxk& table, std::string_view line) {
  std::optional<SpliceLine> row = ParseSpliceLine(line);
  if (!row || table.IndexOfCaption(std::to_string(row->lx)) >= 0) return;
  auto e = std::make_unique<TDjlxEntry>();
  e->Setlx(row->lx);
  e->SetName(row->Name);
  e->SetDedh(row->Dedh);
  e->SetCd(row->Cd);
  table.Add(std::move(e));
}

void AppendWeight(TGjbzbk& table, std::string_view line) {
  std::optional<WeightLine> row = ParseWeightLine(line);
  if (!row || table.WeightOf(row->Zj)) return;
  auto e = std::make_unique<TBzbEntry>();
  e->SetZj(row->Zj);
  e->Setbz(row->bz);
  table.Add(std::move(e));
}

// The table or list a section fills.
struct Targets {
  TSysIniData& data;
  TSysBakData& catalogue;

  TRvStringList* Lines(Section s) const {
    switch (s) {
      case Section::Cysz: return &data.Cysz();
      case Section::MbInit: return &data.MbInit();
      case Section::CyGjSm: return &data.CyGjSm();
      case Section::CyGhZj: return &data.CyGhZj();
      case Section::GjbhDyb: return &data.GjbhDyb();
      default: return nullptr;
    }
  }
  TFxgck* Classes(Section s) const {
    switch (s) {
      case Section::Fxgck: return &data.Fxgck();
      case Section::FxgcBak: return &catalogue.FxgcBak();
      case Section::FxZtjgk: return &catalogue.FxZtjgk();
      case Section::FxLxgjk: return &catalogue.FxLxgjk();
      case Section::FxZdyk: return &catalogue.FxZdyk();
      default: return nullptr;
    }
  }
  TGjbzbk* Weights(Section s) const {
    if (s == Section::Gjbzbk) return &data.Gjbzbk();
    if (s == Section::NGjbzbk) return &data.NGjbzbk();
    return nullptr;
  }
};

void AppendBlock(const Targets& to, const Block& block, const MultiplesByFloor& multiples) {
  for (const std::string& line : block.lines) {
    if (TRvStringList* lines = to.Lines(block.section)) lines->Add(line);
    else if (TFxgck* classes = to.Classes(block.section)) AppendClass(*classes, line);
    else if (TGjbzbk* weights = to.Weights(block.section)) AppendWeight(*weights, line);
    else if (block.section == Section::Csbhk) AppendFloor(to.data.Csbhk(), line, multiples);
    else if (block.section == Section::Djlxk) AppendSplice(to.data.Djlxk(), line);
  }
}

// Class lines carry the splice code only; the name comes from the splice
// table, which the file may hold after the classes.
void ResolveSpliceNames(TFxgck& classes, const TDjlxk& splices) {
  for (int i = 0; i < classes.Count(); ++i) {
    TFXGCKEntry* e = classes.Entry(i);
    if (e && e->Djlx() != 0 && e->DjMc().empty()) e->SetDjMc(splices.NameOf(e->Djlx()));
  }
}

// ---- lines from rows.

std::vector<std::string> ClassLines(const TFxgck& table) {
  std::vector<std::string> lines;
  for (int i = 0; i < table.Count(); ++i) {
    const TFXGCKEntry* e = table.Entry(i);
    if (e) {
      lines.push_back(FormatClassLine(
          {e->Fxgcdh(), e->Fxgcmc(), e->Bhchd(), e->Dedh(), e->Djlx(), e->DjZj()}));
    }
  }
  return lines;
}

std::vector<std::string> FloorLines(const TCsbhk& table) {
  std::vector<std::string> lines;
  for (int i = 0; i < table.Count(); ++i) {
    if (const TCSBHEntry* e = table.Entry(i)) {
      lines.push_back(FormatFloorLine({e->Csh(), e->Cg(), e->Chsm(), e->Xtcs()}));
    }
  }
  return lines;
}

std::vector<std::string> MultiplesLines(const TCsbhk& table) {
  std::vector<std::string> lines;
  for (int i = 0; i < table.Count(); ++i) {
    if (const TCSBHEntry* e = table.Entry(i)) {
      FloorMultiplesLine row{e->Csh(), {}, {}, e->TBh()};
      for (int g = 1; g <= kGradeGroupCount; ++g) {
        row.La[g - 1] = e->CMgCd(g);
        row.Le[g - 1] = e->CDjCd(g);
      }
      lines.push_back(FormatFloorMultiplesLine(row));
    }
  }
  return lines;
}

std::vector<std::string> SpliceLines(const TDjlxk& table) {
  std::vector<std::string> lines;
  for (int i = 0; i < table.Count(); ++i) {
    if (const TDjlxEntry* e = table.Entry(i)) {
      lines.push_back(FormatSpliceLine({e->lx(), e->Name(), e->Dedh(), e->Cd()}));
    }
  }
  return lines;
}

// Entries without a diameter or a weight are not written.
std::vector<std::string> WeightLines(const TGjbzbk& table) {
  std::vector<std::string> lines;
  for (int i = 0; i < table.Count(); ++i) {
    const TBzbEntry* e = table.Entry(i);
    if (e && e->Zj() != 0 && e->bz() != 0) lines.push_back(FormatWeightLine({e->Zj(), e->bz()}));
  }
  return lines;
}

std::vector<std::string> SectionLines(const TSysIniData& data, Section s) {
  Targets from{const_cast<TSysIniData&>(data), SysBakData()};
  if (TRvStringList* lines = from.Lines(s)) return lines->Lines();
  if (TFxgck* classes = from.Classes(s)) return ClassLines(*classes);
  if (TGjbzbk* weights = from.Weights(s)) return WeightLines(*weights);
  if (s == Section::Csbhk) return FloorLines(data.Csbhk());
  if (s == Section::FloorMultiples) return MultiplesLines(data.Csbhk());
  return SpliceLines(data.Djlxk());
}

bool IsCatalogue(Section s) {
  return s == Section::FxgcBak || s == Section::FxZtjgk || s == Section::FxLxgjk ||
         s == Section::FxZdyk;
}

bool CatalogueEmpty(const TSysBakData& c) {
  return c.FxgcBak().Count() == 0 && c.FxZtjgk().Count() == 0 && c.FxLxgjk().Count() == 0 &&
         c.FxZdyk().Count() == 0;
}

}  // namespace


void TSysIniData::LoadFromIni(const std::string& fileName) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fileName, ec)) return;
  LoadFromIni(IniFile::Load(fileName));
}

void TSysIniData::LoadFromIni(const IniFile& ini) {
  Targets to{*this, SysBakData()};
  to.catalogue.Clear();
  std::vector<Block> blocks = ReadBlocks(ini.Lines());
  MultiplesByFloor multiples = ReadMultiples(blocks);
  for (const Block& block : blocks) AppendBlock(to, block, multiples);
  for (TFxgck* classes : {&Fxgck(), &FxgcBak(), &to.catalogue.FxgcBak(), &to.catalogue.FxZtjgk(),
                          &to.catalogue.FxLxgjk(), &to.catalogue.FxZdyk()}) {
    ResolveSpliceNames(*classes, Djlxk());
  }
  for (const BoolOption& o : kBoolOptions) {
    if (!o.iniKey.empty()) (this->*o.set)(ini.ReadBool(t::kSectionOptions, o.iniKey, true));
  }
  for (const IntOption& o : kIntOptions) {
    (this->*o.set)(ini.ReadInteger(t::kSectionOptions, o.iniKey, 0));
  }
}

void TSysIniData::SaveToIni(const std::string& fileName) const {
  IniFile ini = IniFile::Load(fileName);
  SaveToIni(ini);
  ini.Save(fileName);
}

// A catalogue that was never filled leaves the file's catalogue sections as
// they are instead of emptying them.
void TSysIniData::SaveToIni(IniFile& ini) const {
  const bool keepCatalogue = CatalogueEmpty(SysBakData());
  for (const SectionDef& def : kSections) {
    if (keepCatalogue && IsCatalogue(def.section) && ini.SectionLines(def.header)) continue;
    ini.SetSectionLines(def.header, SectionLines(*this, def.section));
  }
  for (const BoolOption& o : kBoolOptions) {
    if (!o.iniKey.empty()) ini.WriteBool(t::kSectionOptions, o.iniKey, (this->*o.get)());
  }
  for (const IntOption& o : kIntOptions) {
    ini.WriteInteger(t::kSectionOptions, o.iniKey, (this->*o.get)());
  }
}

}  // namespace vornak
