// The spreadsheet module (libkv40xlsx.so): the workbook writer behind two C calls, so that
// only the runs that write a workbook map libxlsxwriter and what it pulls in (zlib, minizip,
// libcrypto).
#pragma once

#include <cstddef>

#include "base/module_loader.h"

// One cell of a workbook: a number when isNumber, else the UTF-8 text (a plain C struct).
struct Kv40XlsxCell {
  unsigned row;     // 0: spreadsheet row 1
  unsigned column;  // 0: column A
  int isNumber;
  double number;
  const char* text;
};

namespace kv40::report {

// Raised whenever the calling convention between program and module changes.
inline constexpr int kXlsxAbiVersion = 1;

// Writes the cells as a workbook of one sheet into file; the library's scratch files go to
// workDir (nullptr: the system's). Returns 0, else writes what went wrong into error (at most
// errorSize bytes with the closing zero) and returns 1.
using XlsxWriteFn = int (*)(const char* file, const char* workDir, const Kv40XlsxCell* cells,
                            std::size_t count, char* error, std::size_t errorSize);

inline constexpr base::ModuleInfo kXlsxModule = {
    "libkv40xlsx.so", "KV40_XLSX_MODULE", "kv40_xlsx_abi", kXlsxAbiVersion, "des Tabellenexports"};
inline constexpr const char* kXlsxWriteEntry = "kv40_xlsx_write";

}  // namespace kv40::report
