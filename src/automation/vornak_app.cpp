// The automation operations.
#include "automation/vornak_app.h"

#include <algorithm>
#include <set>

#include "automation/automation_error.h"
#include "automation/automation_texts.h"
#include "automation/calc_doc_item.h"
#include "automation/project_file_check.h"
#include "automation/project_workspace.h"
#include "persist/object/loading.h"
#include "persist/object/tx_reader.h"
#include "persist/object/tx_writer.h"
#include "persist/stream/object_text.h"
#include "persist/text/format.h"
#include "persist/text/text_codec.h"
#include "project/gj_project.h"

namespace vornak {
namespace {

namespace texts = automation_texts;
// Divides the byte limits into the whole megabytes the messages show: 4 for data, 64 for results.
constexpr int kMegabyte = 1 << 20;
// The line break of the text form. Answer strips one from the end, so the answer's lines are
// joined by it, not ended by it.
constexpr std::string_view kLineBreak = "\r\n";

[[noreturn]] void Fail(AutomationFailure failure, std::string_view format, std::initializer_list<FormatArg> args) {
  throw AutomationError(failure, Format(format, args));
}

// The root class an object stream names, without building anything.
std::string RootClassName(std::string_view binary) {
  // The stream's leading bytes are checked by LooksLikeObjectStream. The class name's length is
  // byte 5 and the name starts at 6, so fewer than 6 bytes cannot name a root.
  if (!LooksLikeObjectStream(binary) || binary.size() < 6) Fail(AutomationFailure::BadData, texts::kNoRootObject, {});
  // Read unsigned, so names of up to 255 bytes work: for "TSysIniData" the length is 11 and the
  // name is bytes 6 through 16.
  const size_t length = static_cast<uint8_t>(binary[5]);
  if (binary.size() < 6 + length) Fail(AutomationFailure::BadData, texts::kNoRootObject, {});
  return std::string(binary.substr(6, length));
}

void CheckFloorsUnique(const TCsbhk& floors) {
  std::set<int32_t> seen;
  for (int i = 0; i < floors.Count(); ++i) {
    const TCSBHEntry* floor = floors.Entry(i);
    // Null entries are skipped. insert reports false for a number already seen, so the call fails
    // on the first repeated floor number in table order.
    if (floor && !seen.insert(floor->Csh()).second)
      Fail(AutomationFailure::BadData, texts::kRepeatedFloor, {floor->Csh()});
  }
}

}  // namespace

void ReadFloorTableData(const std::string& data, TSysIniData& fresh) {
  // The limit applies to the caller's UTF-8 text, before any conversion.
  if (data.size() > TVornakApp::kMaxDataBytes)
    Fail(AutomationFailure::DataTooLarge, texts::kDataTooLarge, {static_cast<int>(TVornakApp::kMaxDataBytes / kMegabyte)});
  std::string binary;
  try {
    // The caller's UTF-8 becomes GBK before the object text is turned into a binary stream.
    ObjectTextToBinary(Utf8ToGbk(data), binary);
  } catch (const Error& e) {
    Fail(AutomationFailure::BadData, texts::kBadData, {std::string(e.what())});
  }
  const std::string root = RootClassName(binary);
  // The root class is compared without regard to letter case. It is checked before reading, so
  // nothing of another class is read into fresh.
  if (!SameText(root, fresh.ClassName())) Fail(AutomationFailure::WrongClass, texts::kWrongClass, {root});
  TTxReader reader(binary);
  try {
    LoadingScope loading;
    reader.ReadRoot(fresh);
  } catch (const Error& e) {
    Fail(AutomationFailure::BadData, texts::kBadData, {std::string(e.what())});
  }
  // Errors the reader skipped instead of throwing still refuse the whole data; the first one is
  // reported.
  if (!reader.DroppedErrors().empty())
    Fail(AutomationFailure::BadData, texts::kBadData, {reader.DroppedErrors().front()});
  CheckFloorsUnique(fresh.Csbhk());
}

TGjProject& TVornakApp::FindOrOpen(const std::string& fileName) {
  // An already open project is returned before the file checks, so they apply only to a file about
  // to be opened.
  const std::filesystem::path file = CanonicalProjectName(fileName);
  if (TGjProject* open = workspace_.Find(file)) return *open;
  CheckProjectFileForOpening(file);
  // Files whose projects have since been closed are pruned before counting. For example, if 32
  // were opened and 3 closed, 29 count and another may open.
  std::erase_if(opened_, [this](const std::filesystem::path& name) { return !workspace_.Find(name); });
  if (opened_.size() >= kMaxOpenedProjects)
    Fail(AutomationFailure::TooManyWindows, texts::kTooManyWindows, {static_cast<int64_t>(opened_.size())});
  try {
    TGjProject& project = workspace_.Open(file);
    // The file is recorded only after the open succeeds.
    opened_.insert(file);
    return project;
  } catch (const AutomationError&) {
    // An AutomationError passes through unchanged. Any other Error becomes OpenFailed, with its
    // reason appended.
    throw;
  } catch (const Error& e) {
    Fail(AutomationFailure::OpenFailed, texts::kOpenFailed, {file.string(), std::string(e.what())});
  }
}

std::string TVornakApp::Answer(const TPersistent& obj) const {
  const auto tooLarge = [] {
    Fail(AutomationFailure::ResultTooLarge, texts::kResultTooLarge, {static_cast<int>(kMaxResultBytes / kMegabyte)});
  };
  std::string binary;
  TTxWriter(binary).WriteObject(obj);
  // The size is checked twice: once on the binary stream, and again on the final UTF-8 text, which
  // can be longer than the binary.
  if (binary.size() > kMaxResultBytes) tooLarge();
  std::string text;
  // Passwords are blanked in the text, so GetPrjData never returns one.
  ObjectBinaryToText(binary, text, ObjectTextOptions{.blankPasswords = true});
  if (text.ends_with(kLineBreak)) text.resize(text.size() - kLineBreak.size());
  std::string utf8 = GbkToUtf8(text);
  if (utf8.size() > kMaxResultBytes) tooLarge();
  return utf8;
}

std::string TVornakApp::CalcDoc(const std::string& fileName) {
  TGjProject& project = FindOrOpen(fileName);
  // The window is minimised before the calculation starts.
  workspace_.Show(project, WorkspaceShow::Minimized);
  const TCustomGjNodeItem* root = workspace_.CalculateRoot(project);
  // The message and the answer both use fileName as the caller gave it, not the canonical path.
  if (!root) Fail(AutomationFailure::NothingToCalculate, texts::kNothingToCalculate, {fileName});
  return Answer(CalcDocItem(*root, fileName));
}

void TVornakApp::OpenDoc(const std::string& fileName) {
  workspace_.Show(FindOrOpen(fileName), WorkspaceShow::Front);
}

std::string TVornakApp::GetSysData(const std::string& fileName) {
  TGjProject& project = FindOrOpen(fileName);
  workspace_.Show(project, WorkspaceShow::Minimized);
  return Answer(project.SysData());
}

// The data are read and checked before the project is looked for: a call
// that is refused opens no window.
void TVornakApp::SetCsbhk(const std::string& fileName, const std::string& data) {
  TSysIniData fresh;
  // The data are read into a separate object, so a refusal leaves the project untouched.
  ReadFloorTableData(data, fresh);
  TGjProject& project = FindOrOpen(fileName);
  workspace_.Show(project, WorkspaceShow::Minimized);
  TSysIniData next;
  // next starts as a copy of the project's current system data, and only its floor table is
  // replaced, so every other setting keeps its value.
  project.SysData().AssignTo(next);
  next.Csbhk().Assign(fresh.Csbhk());
  workspace_.ReplaceSysData(project, next);
  // The project is marked as modified only after the replacement has gone through.
  workspace_.MarkModified(project);
}

std::string TVornakApp::GetPrjData(const std::string& fileName) {
  TGjProject& project = FindOrOpen(fileName);
  workspace_.Show(project, WorkspaceShow::Minimized);
  return Answer(project);
}

}  // namespace vornak
