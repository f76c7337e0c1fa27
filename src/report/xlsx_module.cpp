// The spreadsheet module: workbooks written with libxlsxwriter.
#include "report/xlsx_module.h"

#include <xlsxwriter.h>

#include <cstdio>

namespace {

// snprintf cuts the text to fit and closes it with a zero; an errorSize of 0 leaves the buffer
// untouched. The result is always 1, the failure return of kv40_xlsx_write.
int Fail(const char* what, char* error, std::size_t errorSize) {
  if (errorSize > 0) std::snprintf(error, errorSize, "%s", what);
  return 1;
}

}  // namespace

// Named with kXlsxAbiVersion in kXlsxModule, so the loader can check the module against the
// program.
extern "C" int kv40_xlsx_abi() {
  return kv40::report::kXlsxAbiVersion;
}

extern "C" int kv40_xlsx_write(const char* file, const char* workDir, const Kv40XlsxCell* cells,
                               std::size_t count, char* error, std::size_t errorSize) {
  lxw_workbook_options options{};
  options.constant_memory = LXW_FALSE;
  options.tmpdir = const_cast<char*>(workDir);  // the library only reads it
  options.use_zip64 = LXW_FALSE;
  lxw_workbook* book = workbook_new_opt(file, &options);
  if (book == nullptr) return Fail("Arbeitsmappe kann nicht angelegt werden", error, errorSize);
  lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
  if (sheet == nullptr) {
    workbook_close(book);
    return Fail("Arbeitsmappe kann nicht angelegt werden", error, errorSize);
  }
  lxw_error failure = LXW_NO_ERROR;
  // The loop stops at the first cell that fails.
  for (std::size_t i = 0; failure == LXW_NO_ERROR && i < count; ++i) {
    const Kv40XlsxCell& c = cells[i];
    if (c.row >= LXW_ROW_MAX || c.column >= LXW_COL_MAX) {
      failure = LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
      break;
    }
    const auto row = static_cast<lxw_row_t>(c.row);
    const auto col = static_cast<lxw_col_t>(c.column);
    failure = c.isNumber != 0 ? worksheet_write_number(sheet, row, col, c.number, nullptr)
                              : worksheet_write_string(sheet, row, col, c.text, nullptr);
  }
  // The workbook is closed on every path so it is freed; a cell's failure takes precedence over an
  // error from closing, which is when the file itself is written.
  const lxw_error closed = workbook_close(book);
  if (failure == LXW_NO_ERROR) failure = closed;
  if (failure != LXW_NO_ERROR) return Fail(lxw_strerror(failure), error, errorSize);
  return 0;
}
