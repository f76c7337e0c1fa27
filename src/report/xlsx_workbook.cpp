// Writing .xlsx workbooks with libxlsxwriter.
#include "report/xlsx_workbook.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "base/module_loader.h"
#include "base/text.h"
#include "report/xlsx_module.h"

namespace kv40::report {
namespace {
namespace fs = std::filesystem;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Digits only, no leading zero unless it is the only digit.
bool IsWholePart(std::string_view digits) {
  if (digits.empty()) return false;
  for (char c : digits) {
    if (!IsDigit(c)) return false;
  }
  // "0" is a whole part and "007" is not, so a text with leading zeros stays text.
  return digits.size() == 1 || digits.front() != '0';
}

// A unique empty file beside path, for the workbook to be written into.
std::string ScratchBeside(const fs::path& path) {
  fs::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  // A hidden name in the same directory keeps the later rename on one file system; mkstemp
  // replaces the six X.
  std::string name = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = mkstemp(name.data());
  if (fd < 0) return {};
  close(fd);
  return name;
}

}  // namespace

// Accepts an optional sign, digits, and an optional "." or "," followed by at least one digit,
// with no exponent or grouping: " -12,5 " gives -12.5, while "1.", ".5" and "1e3" give nothing.
std::optional<double> CellNumber(std::string_view text) {
  std::string_view t = base::TrimView(text);
  std::string plain(t);
  std::size_t start = 0;
  if (!plain.empty() && (plain[0] == '-' || plain[0] == '+')) start = 1;
  const std::size_t mark = plain.find_first_of(".,", start);
  // Without a mark, mark - start wraps around and substr takes the rest of the text.
  const std::string_view whole = std::string_view(plain).substr(start, mark - start);
  if (!IsWholePart(whole)) return std::nullopt;
  if (mark != std::string::npos) {
    const std::string_view decimals = std::string_view(plain).substr(mark + 1);
    if (decimals.empty()) return std::nullopt;
    for (char c : decimals) {
      if (!IsDigit(c)) return std::nullopt;
    }
    plain[mark] = '.';
  }
  // from_chars does not accept a leading "+"; plain is not empty here, since the whole part was
  // not.
  if (plain[0] == '+') plain.erase(0, 1);
  double value = 0;
  const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  return value;
}

std::string WriteWorkbook(const fs::path& path, const SheetCells& cells,
                          const std::string& workDir) {
  const base::ModuleLoad load = base::LoadModule(kXlsxModule, {kXlsxWriteEntry});
  if (!load.module)
    return "Arbeitsmappe " + path.string() + " wurde nicht geschrieben: " + load.error;
  std::vector<Kv40XlsxCell> sheet;  // texts point into cells
  for (std::size_t r = 0; r < cells.size(); ++r) {
    for (std::size_t c = 0; c < cells[r].size(); ++c) {
      const std::string& text = cells[r][c];
      // Empty cells are left out, so the sheet holds no blank string cells.
      if (text.empty()) continue;
      const std::optional<double> number = CellNumber(text);
      sheet.push_back({static_cast<unsigned>(r), static_cast<unsigned>(c), number ? 1 : 0,
                       number.value_or(0.0), text.c_str()});
    }
  }
  // The workbook is written to a scratch file and renamed over path only on success, so a failed
  // write leaves a file already at path as it was.
  const std::string scratch = ScratchBeside(path);
  if (scratch.empty()) return "Datei " + path.string() + " kann nicht angelegt werden";
  char error[256] = {};
  std::string failure;
  const auto write = load.module->Function<XlsxWriteFn>(kXlsxWriteEntry);
  if (write(scratch.c_str(), workDir.empty() ? nullptr : workDir.c_str(), sheet.data(),
            sheet.size(), error, sizeof error) != 0) {
    failure = error;
  }
  if (failure.empty()) {
    std::error_code ec;
    fs::rename(scratch, path, ec);
    // An empty string is the success result.
    if (!ec) return {};
    failure = ec.message();
  }
  std::error_code ignored;
  // On any failure the scratch file is removed.
  fs::remove(scratch, ignored);
  return "Arbeitsmappe " + path.string() + " wurde nicht geschrieben: " + failure;
}

}  // namespace kv40::report
