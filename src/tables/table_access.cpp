// The table access layer: opening with the write test, index, key search, records, browse.
#include "tables/table_access.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "base/utf8.h"
#include "config/config_file.h"
#include "config/folders.h"
#include "model/dialogs.h"
#include "model/message_log.h"
#include "tables/table_session.h"

namespace kv40::tables {
namespace fs = std::filesystem;
namespace {

constexpr const char* kNoWriteRight =
    "Kein Schreibrecht für dbf-Ordner !  Bearbeitung im Temporär-Ordner.";

// Creates "TEST.$$$" with one line in the folder and deletes it again.
bool FolderPassesWriteTest(const fs::path& folder) {
  // The fixed name is opened with O_TRUNC and then unlinked, so an existing file of that name in
  // the folder is emptied and removed.
  const fs::path test = folder / "TEST.$$$";
  // non-blocking: a FIFO of that name must not make the check wait for a reader
  const int fd = ::open(test.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  constexpr std::string_view kLine = "DBF Write Check\r\n";
  // The test passes only with a full write and a successful close; after a successful open the
  // file is unlinked in every case.
  const bool written =
      ::write(fd, kLine.data(), kLine.size()) == static_cast<ssize_t>(kLine.size());
  const bool closed = ::close(fd) == 0;
  ::unlink(test.c_str());
  return written && closed;
}

// The file may not be written: no write permission for us, or for nobody at all (which
// counts even for a super-user, like the read-only attribute of DOS).
bool ReadOnlyFile(const fs::path& file) {
  std::error_code ec;
  // Any status error counts as read-only, which sends OpenTable to the temporary copy.
  const fs::perms perms = fs::status(file, ec).permissions();
  if (ec) return true;
  constexpr fs::perms kAnyWrite =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  // access tests the caller's own right to write. The mode test catches files with no write bit at
  // all, e.g. mode 0444, which root would still pass through access.
  return ::access(file.c_str(), W_OK) != 0 || (perms & kAnyWrite) == fs::perms::none;
}

// Null when no table is open; the accessors below then return an empty or zero result instead of
// failing.
DbfTable* Table(TableSession& p) {
  return p.tables.table ? &*p.tables.table : nullptr;
}

// Used only where the program is built with its own tables (KV40_TABLE_DIR).
[[maybe_unused]] bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
  // With an error code, equivalent yields false when either path does not exist; empty names are
  // refused before the call.
  return !a.empty() && !b.empty() && fs::equivalent(a, b, ec);
}

const DbfTable* Table(const TableSession& p) {
  return p.tables.table ? &*p.tables.table : nullptr;
}

void Check(TableSession& p, DbfError e) {
  // Every write and move in this layer goes through here, so any DBF failure shows the box and
  // sets p.cancel.
  if (e != DbfError::None) ShowDbfError(p, e);
}

}  // namespace

fs::path TablePath(const TableSession& p, const std::string& name) {
  // "din5482" becomes "din5482.dbf" and "printout.dbf" stays as given; a name with a dot anywhere
  // gets no extension.
  const std::string file = name.find('.') == std::string::npos ? name + ".dbf" : name;
  // An empty dbfDir means the current folder.
  const fs::path folder = p.config.dbfDir.empty() ? fs::path(".") : fs::path(p.config.dbfDir);
  const fs::path inFolder = folder / file;
  std::error_code ec;
  if (fs::exists(inFolder, ec)) return inFolder;
#ifdef KV40_TABLE_DIR
  const fs::path built = fs::path(KV40_TABLE_DIR) / file;
  // Taken only when the configured DBF folder is the bundled data folder and the built table
  // exists.
  if (SameFolder(folder.string(), config::BundledDataDir()) && fs::exists(built, ec)) return built;
#endif
  // Returned even when the file is missing, so RequireFile in OpenTable can report the expected
  // path.
  return inFolder;
}

fs::path TempFolder(const TableSession& p) {
  return fs::path(p.config.tempDir.empty() ? config::DefaultTempDir() : p.config.tempDir);
}

void ShowDbfError(TableSession& p, DbfError error) {
  model::ShowError(p, "DBF Error " + std::to_string(DbfErrorCode(error)));
  // Callers test this flag after each step.
  p.cancel = true;
}

std::string CellErrorText(const TableSession& p, int n, const std::string& text, DbfError error) {
  const std::string code = "DBF Error " + std::to_string(DbfErrorCode(error)) +
                           (p.helpContext != 0 ? ", Hilfe " + std::to_string(p.helpContext) : "");
  const TableState& s = p.tables;
  // Without an open table, or with n outside 1..FieldCount, only the code line is returned.
  if (!s.table || n < 1 || n > s.table->FieldCount()) return code;
  const DbfField& f = s.table->Field(n);
  const std::string length = std::to_string(f.length);
  std::string takes;
  switch (f.type) {
    case 'N':
    case 'F':
      // For example, type 'N' with length 8 and 3 decimals gives "eine Zahl mit höchstens 8
      // Zeichen, davon 3 nach dem Komma".
      takes = "eine Zahl mit höchstens " + length + " Zeichen" +
              (f.decimals > 0 ? ", davon " + std::to_string(f.decimals) + " nach dem Komma"
                              : ", ohne Nachkommastellen");
      break;
    case 'L':
      takes = "J, T, Y (ja) oder N, F (nein)";
      break;
    case 'D':
      takes = "ein Datum JJJJMMTT";
      break;
    default:
      takes = "einen Text mit höchstens " + length + " Zeichen";
      break;
  }
  const bool number = f.type == 'N' || f.type == 'F';
  // ValueTooLarge is worded the same for every field type; other errors are worded by whether the
  // field is numeric.
  const std::string why = error == DbfError::ValueTooLarge ? "passt nicht in das Feld"
                          : number                         ? "ist keine Zahl"
                                                           : "ist kein Wert des Feldes";
  return "Feld " + f.name + ": \"" + text + "\" " + why + ".\nDas Feld nimmt " + takes + ".\n(" +
         code + ")";
}

bool OpenTableFile(TableSession& p, const fs::path& file) {
  TableState& s = State(p);
  // Closing first keeps one table per session; after a failed open no table is open, not even the
  // one open before.
  CloseTable(p);
  DbfOpen o = DbfTable::Open(file, p.clock);
  if (!o.table) {
    ShowDbfError(p, o.error);
    return false;
  }
  s.table = std::move(o.table);
  s.file = file;
  // Cleared here; OpenTable sets it after opening a copy.
  s.inTempFolder = false;
  return true;
}

bool OpenTable(TableSession& p, const std::string& name) {
  const fs::path path = TablePath(p, name);
  if (!model::RequireFile(p, path)) return false;
  fs::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  // The table is edited in place only when both its folder and the file itself can be written.
  if (FolderPassesWriteTest(folder) && !ReadOnlyFile(path)) return OpenTableFile(p, path);

  const fs::path copy = TempFolder(p) / path.filename();
  std::error_code ec;
  // The copy replaces any earlier copy of the same name. Owner write is then added so the copy can
  // be edited whatever mode it came with.
  fs::copy_file(path, copy, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::permissions(copy, fs::perms::owner_write, fs::perm_options::add, ec);
  if (ec) {
    // A failure of either the copy or the permission change is reported with its system error
    // value, and no table is open.
    model::ReportCreateError(p, ec.value());
    return false;
  }
  if (!OpenTableFile(p, copy)) return false;
  // Set after OpenTableFile, which clears it; Browse shows the temporary-folder notice in edit
  // mode from this flag.
  State(p).inTempFolder = true;
  return true;
}

void CloseTable(TableSession& p) {
  TableState& s = State(p);
  s.table.reset();
  s.file.clear();
  s.inTempFolder = false;
}

bool TableOpen(const TableSession& p) {
  return Table(p) != nullptr;
}

void SetBrowserTitles(TableSession& p, const std::string& title1, const std::string& title2) {
  TableState& s = State(p);
  s.title1 = title1;
  s.title2 = title2;
}

void GoRecord(TableSession& p, int n) {
  DbfTable* t = Table(p);
  // With no table or an empty table nothing happens and the current record stays.
  if (t == nullptr || t->RecordCount() == 0) return;
  // Example: with 12 records, n = 15 logs "DBF #15 not found." and goes to record 12; n = 0 or
  // below goes to 1.
  if (n > t->RecordCount()) {
    model::AddMessage(p.connection.log, "DBF #" + std::to_string(n) + " not found.");
    n = t->RecordCount();
  }
  Check(p, t->GoRecord(std::max(n, 1)));
}

int RecordNumber(const TableSession& p) {
  const DbfTable* t = Table(p);
  return t ? t->RecordNumber() : 0;
}

int RecordCount(const TableSession& p) {
  const DbfTable* t = Table(p);
  return t ? t->RecordCount() : 0;
}

std::string FieldText(const TableSession& p, int n) {
  const DbfTable* t = Table(p);
  // Fields are 1-based; out of range gives an empty text.
  if (t == nullptr || n < 1 || n > t->FieldCount()) return {};
  return t->FieldText(n);
}

std::string FieldName(const TableSession& p, int n) {
  const DbfTable* t = Table(p);
  if (t == nullptr || n < 1 || n > t->FieldCount()) return {};
  return t->Field(n).name;
}

bool FieldByName(const TableSession& p, const std::string& name) {
  const DbfTable* t = Table(p);
  return t != nullptr && t->FieldTrue(name);
}

void WriteTextField(TableSession& p, const std::string& name, const std::string& text) {
  if (DbfTable* t = Table(p)) Check(p, t->ReplaceText(name, text));
}

void WriteIntField(TableSession& p, const std::string& name, std::int64_t value) {
  if (DbfTable* t = Table(p)) Check(p, t->ReplaceInt(name, value));
}

void WriteRealField(TableSession& p, const std::string& name, Extended value) {
  if (DbfTable* t = Table(p)) Check(p, t->ReplaceReal(name, value));
}

void WriteLogicalField(TableSession& p, const std::string& name, bool value) {
  if (DbfTable* t = Table(p)) Check(p, t->ReplaceLogical(name, value));
}

void Post(TableSession& p) {
  if (DbfTable* t = Table(p)) Check(p, t->Post());
}

void AppendRecord(TableSession& p) {
  if (DbfTable* t = Table(p)) Check(p, t->AppendBlank());
}

void MakeIndex(TableSession& p, const std::string& field, const std::string& table) {
  DbfTable* t = Table(p);
  if (t == nullptr) return;
  const fs::path ndx = TempFolder(p) / (table + ".ndx");
  std::error_code ec;
  if (fs::exists(ndx, ec)) {
    // An existing index is reused only if it opens and is built on the requested field. Otherwise
    // it is closed, deleted (a failed delete is ignored) and created anew.
    if (t->OpenIndex(ndx) == DbfError::None && t->IndexField() == t->FieldNumber(field)) return;
    t->CloseIndex();
    fs::remove(ndx, ec);
  }
  Check(p, t->CreateIndex(field, ndx));
}

bool FindKey(TableSession& p, const std::string& key) {
  DbfTable* t = Table(p);
  bool found = t != nullptr && t->FindKey(key);
  // Keys with a point are retried with decimal commas, e.g. "12.5" is looked up again as "12,5";
  // keys without a point are searched once.
  if (t != nullptr && !found && key.find('.') != std::string::npos) {
    std::string comma = key;
    std::replace(comma.begin(), comma.end(), '.', ',');
    found = t->FindKey(comma);
  }
  // Kept so Found() reports the last search without searching again.
  State(p).found = found;
  return found;
}

bool Found(const TableSession& p) {
  return p.tables.found;
}

bool Browse(TableSession& p, const std::string& mode, int kind) {
  TableState& s = State(p);
  DbfTable* t = Table(p);
  // Without a table, or without a browser attached, nothing is shown and the step counts as
  // cancelled.
  if (t == nullptr || s.browser == nullptr) {
    p.cancel = true;
    return false;
  }
  BrowseView view;
  view.mode = mode;
  // Only kind 1 picks; every other value edits, not only kEditTable.
  view.pick = kind == 1;
  // Deleted records are hidden when picking and shown when editing. A current deleted record would
  // be hidden, so picking moves to the first record.
  t->SetShowDeleted(!view.pick);
  if (view.pick) {
    view.caption = s.title2 + "   " + s.title1;
    if (t->RecordNumber() > 0 && t->Deleted()) t->Go(Move::First);
  } else {
    view.caption = s.title2 + "  " + s.title1 + "  (" + s.file.string() + ")";
    // In edit mode the user is told that changes go to the temporary copy.
    if (s.inTempFolder) model::ShowInfo(p, kNoWriteRight);
  }
  if (!s.browser->Show(p, view)) {
    p.cancel = true;
    return false;
  }
  // Reset so a cancel left over from earlier steps does not override this OK. A failing Post sets
  // it again and makes the result false.
  p.cancel = false;
  Post(p);
  return !p.cancel;
}

}  // namespace kv40::tables
