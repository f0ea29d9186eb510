// Library files: reading whole, importing, exporting.
#include "library/tk_files.h"

#include "drawing/list_doc.h"
#include "library/library_texts.h"
#include "persist/object/class_registry.h"
#include "persist/text/errors.h"
#include "persist/containers/file_containers.h"
#include "persist/object/loading.h"
#include "persist/text/persist_texts.h"
#include "persist/containers/rv_filer.h"
#include "persist/text/text_codec.h"
#include "persist/object/tx_reader.h"
#include "persist/object/user_prompt.h"

namespace vornak {
namespace {

namespace t = library_texts;

// Copies the contents of value into the held member through AssignTo. A null value, or the member
// itself, is ignored, so a setter never assigns an object onto itself.
template <class T>
void CopyInto(T* value, T& held) {
  if (value && value != &held) value->AssignTo(held);
}

// The damaged-file message: the file name, then the reader's reason.
std::string DamagedMessage(const std::string& name, const char* reason) {
  // FormatMessage fills the damaged-library text with the file name first and the reader's reason
  // second.
  return FormatMessage(t::kDamagedLibrary.data(), name.c_str(), reason);
}

}  // namespace

// ---- The file objects

const ClassInfo& TGjtkFile::StaticClassInfo() {
  using F = TGjtkFile;
  // The function-local static builds the class description once. Its one object property,
  // GjtkList, is read through the lambda and written through SetGjtkList, which copies into the
  // held list instead of replacing it.
  static const ClassInfo info = ClassInfo::Of<F, TRvPersistent>(
      "TGjtkFile", {Property::Object<F>("GjtkList", [](const F& f) { return &f.GjtkList(); }, &F::SetGjtkList)});
  return info;
}

// The list is constructed with this file as its owner, so it lives and dies with the file.
TGjtkFile::TGjtkFile(TRvPersistent* owner) : TRvPersistent(owner), GjtkList_(this) {}

void TGjtkFile::SetGjtkList(TGjtCollect* value) { CopyInto(value, GjtkList_); }

const ClassInfo& TMbtkFile::StaticClassInfo() {
  using F = TMbtkFile;
  static const ClassInfo info = ClassInfo::Of<F, TRvPersistent>(
      "TMbtkFile", {Property::Object<F>("MbtkList", [](const F& f) { return &f.MbtkList(); }, &F::SetMbtkList)});
  return info;
}

TMbtkFile::TMbtkFile(TRvPersistent* owner) : TRvPersistent(owner), MbtkList_(this) {}

void TMbtkFile::SetMbtkList(TMbtCollect* value) { CopyInto(value, MbtkList_); }

// ---- Reading

std::optional<LibraryFileKind> LibraryFileKindOfName(const std::filesystem::path& path) {
  // extension() keeps the leading dot, so "lib.gjk" yields ".gjk", which SameText matches to
  // ".GJK". A name without an extension gives an empty string and no kind.
  const std::string extension = path.extension().string();
  if (SameText(extension, ".GJK")) return LibraryFileKind::Figures;
  if (SameText(extension, ".MBK")) return LibraryFileKind::Templates;
  return std::nullopt;
}

LibraryFileContent ReadLibraryStream(std::string_view objectStream, LibraryFileKind kind, const std::string& name) {
  LibraryFileContent content;
  std::unique_ptr<TPersistent> root;
  try {
    // The loading scope stays open only while the stream is read; the figure refresh below runs
    // after it closes.
    LoadingScope loading;
    TTxReader reader(objectStream);
    root = reader.ReadRoot();
    // Values the reader skipped are kept as warnings instead of failing the read.
    content.warnings = reader.DroppedErrors();
  } catch (const Error& e) {
    // Any reader error becomes one damaged-library error that names the file, and no content is
    // returned.
    throw Error(DamagedMessage(name, e.what()));
  }
  if (kind == LibraryFileKind::Figures) {
    auto* file = dynamic_cast<TGjtkFile*>(root.get());
    // A stream whose root is another class is refused here; root still owns the object and frees
    // it on the throw.
    if (!file) throw Error(FormatText(t::kNotGjkFile, name));
    content.items = &file->GjtkList();
  } else {
    auto* file = dynamic_cast<TMbtkFile*>(root.get());
    if (!file) throw Error(FormatText(t::kNotMbkFile, name));
    content.items = &file->MbtkList();
  }
  // The root is released only after the class check. items points into the object now owned by
  // content.file, which stays on the heap when content is moved out.
  content.file.reset(static_cast<TRvPersistent*>(root.release()));
  // Nothing updates while a stream is read: the drawings do now.
  for (int i = 0; i < content.items->Count(); ++i) {
    // Null entries are skipped.
    if (TCustomTxSpaceItem* item = content.items->Item(i)) item->TxSpace().RefreshFigures();
  }
  return content;
}

LibraryFileContent ReadLibraryFile(const std::filesystem::path& path, LibraryFileKind kind) {
  std::string objectStream;
  try {
    // A load failure, such as an unreadable file, gets the same damaged-library message as a bad
    // stream.
    objectStream = LoadCompressedBytes(path);
  } catch (const Error& e) {
    throw Error(DamagedMessage(path.string(), e.what()));
  }
  return ReadLibraryStream(objectStream, kind, path.string());
}

// ---- Import and export

int MoveLibraryItems(TCustomTkCollect& from, TCustomTkCollect& target) {
  int moved = 0;
  // Taking the first item each time moves items in from's order, first to last, until from is
  // empty.
  while (from.Count() > 0) {
    std::unique_ptr<TRvPersistent> item = from.Extract(from.Items(0));
    target.Add(std::move(item));
    ++moved;
  }
  return moved;
}

// An imported item as an item of the list's class: stirrup figures travel
// in ".MBK" files as templates and become stirrup figures again.
std::unique_ptr<TDocItem> AsListItem(std::unique_ptr<TRvPersistent> item, const TDataList& list) {
  // An item that is not of the list's item class, such as a TMbtkItem going into a list of
  // TGgtkItem, is replaced by a new object of the list's class that takes its values through
  // Assign.
  if (!item->GetClassInfo().InheritsFrom(list.ItemClass())) {
    std::unique_ptr<TRvPersistent> converted = CreatePersistent(list.ItemClass(), nullptr);
    converted->Assign(*item);
    item = std::move(converted);
  }
  auto* record = dynamic_cast<TDocItem*>(item.get());
  // An item that is not a document item is dropped here and freed with item.
  if (!record) return nullptr;
  // Ownership passes from item to the returned pointer without deleting the object.
  item.release();
  return std::unique_ptr<TDocItem>(record);
}

ImportResult ImportLibraryFile(const std::filesystem::path& path, LibraryFileKind kind, TCustomListDoc& doc) {
  TDataList* list = doc.DataList();
  const ClassInfo& family = kind == LibraryFileKind::Figures ? TGjTkItem::StaticClassInfo() : TMbtkItem::StaticClassInfo();
  // The kind is checked against the list's item class before the file is opened, so a wrong kind
  // reads nothing.
  if (list && !list->ItemClass().InheritsFrom(family)) {
    throw Error(FormatText(kind == LibraryFileKind::Figures ? t::kNotMbkFile : t::kNotGjkFile, path.string()));
  }
  LibraryFileContent content = ReadLibraryFile(path, kind);
  ImportResult result{0, std::move(content.warnings)};
  TCustomTkCollect& items = *content.items;
  // Without a list the file is still read and its warnings are returned, but nothing is inserted.
  // An empty file leaves the undo history untouched.
  if (items.Count() == 0 || !list) return result;
  // One undo save covers the whole import.
  doc.SaveUndo();
  while (items.Count() > 0) {
    std::unique_ptr<TDocItem> record = AsListItem(items.Extract(items.Items(0)), *list);
    // Items that could not be converted, and items the document refuses, are dropped and not
    // counted.
    if (record && doc.InsertItem(std::move(record), nullptr, nullptr)) ++result.count;
  }
  return result;
}

bool ExportLibraryItems(const std::filesystem::path& path, LibraryFileKind kind,
                        const std::vector<const TCustomTxSpaceItem*>& items) {
  std::error_code error;
  // With the error_code overload, a failed existence check counts as no file, so the overwrite
  // question is skipped.
  if (std::filesystem::exists(path, error) && !CurrentPrompt().Confirm(FormatText(t::kOverwriteFile, path.string()))) {
    return false;
  }
  TGjtkFile figures;
  TMbtkFile templates;
  // The cast gives both branches their common base type. Only the chosen file object is filled and
  // written; the other stays empty.
  TCustomTkCollect& list = kind == LibraryFileKind::Figures ? static_cast<TCustomTkCollect&>(figures.GjtkList())
                                                              : templates.MbtkList();
  for (const TCustomTxSpaceItem* item : items) {
    // Null items and items of the other kind are skipped; for example, a TGjTkItem fails the class
    // test in a Templates export.
    if (!item || !item->GetClassInfo().InheritsFrom(list.ItemClass())) continue;
    std::unique_ptr<TDocItem> copy = item->Clone();
    // The clone is detached from any owner before the export list adopts it.
    copy->SetOwner(nullptr);
    list.Add(std::move(copy));
  }
  if (kind == LibraryFileKind::Figures) {
    SaveCompressedFile(path, figures);
  } else {
    SaveCompressedFile(path, templates);
  }
  return true;
}

}  // namespace vornak
