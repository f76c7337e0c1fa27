// The program's lookups in its tables: DIN 5482 sizes, materials, material groups.
#include "tables/lookups.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>

#include "base/format.h"
#include "base/utf8.h"
#include "model/dialogs.h"
#include "model/message_log.h"
#include "tables/table_access.h"
#include "tables/table_session.h"

namespace kv40::tables {
namespace {

constexpr const char* kDinTitle1 = " Zahnwellenverbindung nach DIN 5482 ";
constexpr const char* kDinTitle2 = "Abmessungen nach DIN 5482";
constexpr const char* kMaterialTitle = "Werkstoffdatenbank";
constexpr const char* kTypesTitle = "Werkstoffgruppen mit fH und fS";

// Fields are read by position from the current record of the open table and parsed with
// base::ParseNumber. A field number outside the table parses an empty text, because FieldText
// returns {} then.
Extended Number(const TableSession& p, int field) {
  return base::ParseNumber(FieldText(p, field));
}

std::int32_t Integer(const TableSession& p, int field) {
  // Rounds to the nearest integer under the current rounding mode, then clamps to the int32 range
  // before the cast, so the cast cannot overflow. For example, "7.6" gives 8, "2.5" gives 2 under
  // the default ties-to-even mode, and 5e9 gives INT32_MAX.
  const Extended v = std::nearbyint(Number(p, field));
  return static_cast<std::int32_t>(std::clamp<Extended>(v, INT32_MIN, INT32_MAX));
}

// Fields 1 to 13 of the current material record into the record of the part.
void ReadMaterialRecord(const TableSession& p, model::SpecState& s, int part) {
  // Texts are cut to the lengths of the model's fields. Fields 8 to 11 go into
  // matNumbers[part][1..4] and fields 12 and 13 into matTexts[part][1..2], so both arrays are used
  // from index 1.
  s.matnr[part] = base::CutChars(FieldText(p, 1), model::kMatnrLen);
  s.matname[part] = base::CutChars(FieldText(p, 2), model::kMatnameLen);
  s.matText3[part] = base::CutChars(FieldText(p, 3), model::kMatText3Len);
  s.wgroup[part] = Integer(p, 4);
  s.matInt5[part] = Integer(p, 5);
  s.Re[part] = Integer(p, 6);
  s.matInt7[part] = Integer(p, 7);
  for (int i = 1; i <= 4; ++i)
    s.matNumbers[part][i] = Number(p, 7 + i);
  for (int i = 1; i <= 2; ++i)
    s.matTexts[part][i] = base::CutChars(FieldText(p, 11 + i), model::kMatTextLen);
}

// fS and fH of the part from the row of its material group.
void ReadGroupFactors(TableSession& p, model::SpecState& s, int part) {
  // The group number comes from field 4, already stored by ReadMaterialRecord. It is read before
  // CloseTable drops the material table; after this call that table is closed, so callers must
  // take what they need from it first.
  const int type = s.wgroup[part];
  CloseTable(p);
  // When the group table cannot be opened, or the index fails, fS and fH of the part keep their
  // old values and nothing is logged here.
  if (!OpenTable(p, "kv8wstyp")) return;
  MakeIndex(p, FieldName(p, 1), "kv8wstyp");
  if (p.cancel) return;
  if (FindKey(p, base::IntBlankPad(type, 2))) {
    // Part 1 (shaft) takes fields 5 and 6 of the group row, part 2 (hub) fields 7 and 8.
    s.fS[part] = Number(p, part == 1 ? 5 : 7);
    s.fH[part] = Number(p, part == 1 ? 6 : 8);
    return;
  }
  // A group missing from the table is shown in a box and also kept in the spec's message log; the
  // number is written with IntZeroPad at width 2.
  const std::string message =
      "Werkstofftyp " + base::IntZeroPad(type, 2) + " " + "nicht gefunden" + ".";
  model::ShowError(p, message);
  model::AddMessage(s.log, message);
}

}  // namespace

void ReadDin5482Record(const TableSession& p, model::SpecState& s) {
  s.bez5482 = base::CutChars(FieldText(p, 1), model::kBez5482Len);
  s.d1 = Number(p, 2);
  s.d2 = Number(p, 3);
  s.d3 = Number(p, 4);
  s.d4 = Number(p, 5);
  s.t6 = Number(p, 6);
  s.z5482 = Integer(p, 7);
  s.mn5482 = Number(p, 8);
  s.xm = Number(p, 9);
  s.r1 = Number(p, 10);
  s.r2 = Number(p, 11);
  s.kmin = Number(p, 12);
  s.text5482 = base::CutChars(FieldText(p, 13), model::kText5482Len);
}

int PickDin5482(TableSession& p, model::SpecState& s, int kind) {
  TableState& session = State(p);
  // A missing table is handled before the browser titles are set; 0 comes back and s is untouched.
  if (!model::RequireFile(p, TablePath(p, "din5482.dbf"))) return 0;
  SetBrowserTitles(p, kDinTitle1, kDinTitle2);
  if (!OpenTable(p, "din5482")) return 0;
  MakeIndex(p, FieldName(p, 2), "din5482");
  int picked = 0;
  if (!p.cancel) {
    // Starts the browser at the record picked last time; GoRecord clamps a stale number to the
    // table's range.
    GoRecord(p, session.din5482Record);
    if (Browse(p, "", kind)) {
      picked = RecordNumber(p);
      // The record number is remembered even in edit mode, but only a pick copies fields into s.
      session.din5482Record = picked;
      if (kind != kEditTable) ReadDin5482Record(p, s);
    }
  }
  CloseTable(p);
  return picked;
}

void ShowDin5482Table(TableSession& p) {
  PickDin5482(p, p.connection, kEditTable);
}

void ReadDin5482Default(TableSession& p) {
  std::error_code ec;
  // Checked first so that a missing table is skipped silently instead of raising the error box of
  // OpenTableFile. The table is opened in place, without the write test or a temporary copy, since
  // it is only read.
  if (!std::filesystem::exists(TablePath(p, "din5482.dbf"), ec)) return;
  if (!OpenTableFile(p, TablePath(p, "din5482.dbf"))) return;
  if (RecordCount(p) > 0) {
    GoRecord(p, 1);
    ReadDin5482Record(p, p.connection);
  }
  CloseTable(p);
}

void PickMaterial(TableSession& p, model::SpecState& s, int kind, int part) {
  TableState& session = State(p);
  SetBrowserTitles(p, std::string("Werkstoff ") + (part == 1 ? "Welle" : "Nabe"), kMaterialTitle);
  if (!OpenTable(p, "wkx1base")) return;
  MakeIndex(p, FieldName(p, 1), "wkx1base");
  if (p.cancel) return CloseTable(p);
  // The index is on field 1, the material number. The part's current number is searched, and when
  // it is not found the browser starts at the record that part picked last.
  if (!FindKey(p, s.matnr[part])) GoRecord(p, session.materialRecord[part]);
  // Picking passes mode "CLOSE" to the browser; an edit from the menu never changes s.
  if (Browse(p, kind == kPickRecord ? "CLOSE" : "", kind) && kind != kEditTable) {
    ReadMaterialRecord(p, s, part);
    // Stored before ReadGroupFactors, which closes the material table, after which RecordNumber
    // would give 0.
    session.materialRecord[part] = RecordNumber(p);
    ReadGroupFactors(p, s, part);
  }
  CloseTable(p);
}

void ShowMaterialTable(TableSession& p, int kind) {
  SetBrowserTitles(p, "", kMaterialTitle);
  if (!OpenTable(p, "wkx1base")) return;
  MakeIndex(p, FieldName(p, 1), "wkx1base");
  if (!p.cancel && Browse(p, "", kind) && kind != kEditTable) {
    // The menu's browser always fills part 1, the shaft, of the open connection.
    ReadMaterialRecord(p, p.connection, 1);
    State(p).materialRecord[1] = RecordNumber(p);
    ReadGroupFactors(p, p.connection, 1);
  }
  CloseTable(p);
}

void ShowMaterialTypes(TableSession& p, int kind) {
  SetBrowserTitles(p, "", kTypesTitle);
  if (!OpenTable(p, "kv8wstyp")) {
    model::AddMessage(p.connection.log, "Fatal  : DIN 6885 Datenbank");
    return;
  }
  MakeIndex(p, FieldName(p, 1), "kv8wstyp");
  if (!p.cancel && Browse(p, "", kind) && kind != kEditTable) {
    // Fields 5 and 6 are the shaft's columns, as ReadGroupFactors uses them for part 1.
    p.connection.fS[1] = Number(p, 5);
    p.connection.fH[1] = Number(p, 6);
  }
  CloseTable(p);
}

}  // namespace kv40::tables
