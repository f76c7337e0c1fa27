// DXF files checked by ezdxf through tests/support/dxf_check.py.
#include "support/dxf_check.h"

#include <cstdio>
#include <fstream>

#include "support/temp_dir.h"

namespace kv40::test {
namespace {

std::string Script() {
  return std::string(KV40_TEST_DATA_DIR) + "/../support/dxf_check.py";
}

// Wraps the text in single quotes for the shell. Each embedded quote becomes '\'' (close the
// quotes, add an escaped quote, reopen), so it's becomes 'it'\''s'.
std::string Quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

// Strips only trailing \n and \r characters, so "ok\r\n" becomes "ok".
std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
    s.pop_back();
  return s;
}

}  // namespace

std::string Shell(const std::string& command) {
  std::string out;
  // popen runs the command through /bin/sh and captures only its standard output. On failure this
  // returns a text instead of throwing.
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "popen failed";
  char buf[4096];
  std::size_t n = 0;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0)
    out.append(buf, n);
  const int status = pclose(pipe);
  // status is the raw wait status from pclose, so a script that exits with 1 appears as "exit 256"
  // on Linux. It is appended with no line break in front.
  if (status != 0) out += "exit " + std::to_string(status);
  return out;
}

std::vector<std::string> DxfCheckVerdicts(const std::string& command,
                                          const std::vector<std::filesystem::path>& files,
                                          const std::vector<std::string>& fileArgs) {
  // command is left unquoted so that "audit --layers" splits into two words.
  std::string line = "/usr/bin/python3 " + Quoted(Script()) + " " + command;
  for (std::size_t i = 0; i < files.size(); ++i) {
    line += " " + Quoted(files[i].string());
    // fileArgs pair with files by index; a file without an argument simply gets none.
    if (i < fileArgs.size()) line += " " + Quoted(fileArgs[i]);
  }
  // Merging standard error into the output means a Python traceback lands in the verdicts.
  const std::string out = Shell(line + " 2>&1");
  // "== FILE" opens the verdict of the next file; anything else belongs to the open one
  std::vector<std::string> verdicts(files.size());
  std::vector<bool> given(files.size(), false);
  std::size_t next = 0;
  // open == files.size() means no file is collecting lines yet, so any output before the first
  // header is dropped.
  std::size_t open = files.size();
  std::size_t at = 0;
  while (at < out.size()) {
    std::size_t end = out.find('\n', at);
    if (end == std::string::npos) end = out.size();
    const std::string text = out.substr(at, end - at);
    at = end + 1;
    // Headers are accepted only in the files' order. With files a and b, a "== b" line before "==
    // a" is dropped, and b then gets no verdict.
    if (next < files.size() && text == "== " + files[next].string()) {
      open = next++;
      given[open] = true;
    } else if (open < files.size()) {
      verdicts[open] += (verdicts[open].empty() ? "" : "\n") + text;
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    // A file without a header gets the run's whole output, so a script that crashed shows its
    // error for every file.
    verdicts[i] = given[i] ? Trimmed(verdicts[i]) : "no verdict: " + Trimmed(out);
  }
  return verdicts;
}

std::vector<std::string> EzdxfAudits(const std::vector<std::filesystem::path>& dxfs,
                                     bool checkLayers) {
  return DxfCheckVerdicts(checkLayers ? "audit --layers" : "audit", dxfs);
}

std::string EzdxfAudit(const std::filesystem::path& dxf, bool checkLayers) {
  return EzdxfAudits({dxf}, checkLayers).front();
}

std::vector<std::string> CompareWithDisplayLists(const std::vector<ShownDrawing>& drawings) {
  std::vector<std::filesystem::path> dxfs;
  std::vector<std::string> lists;
  for (const ShownDrawing& d : drawings) {
    const std::filesystem::path list = d.dxf.string() + ".list";
    // Each list is written beside its drawing as <dxf>.list; the stream closes at the end of each
    // pass, before the script reads it.
    std::ofstream out(list, std::ios::binary);
    for (const std::string& line : d.displayList)
      out << line << '\n';
    dxfs.push_back(d.dxf);
    lists.push_back(list.string());
  }
  return DxfCheckVerdicts("compare", dxfs, lists);
}

std::string CompareWithDisplayList(const std::filesystem::path& dxf,
                                   const std::vector<std::string>& displayList) {
  return CompareWithDisplayLists({{dxf, displayList}}).front();
}

DrawnExtents ExtentsOfDrawing(const std::filesystem::path& dxf) {
  DrawnExtents e;
  e.answer = Shell("/usr/bin/python3 " +
                   Quoted(std::string(KV40_TEST_DATA_DIR) + "/../support/drawing_probe.py") +
                   " sheet " + Quoted(dxf.string()));
  // ok is set only when all five numbers were parsed, in the order "xmin ymin xmax ymax text
  // lowest".
  e.ok = std::sscanf(e.answer.c_str(), "%lf %lf %lf %lf text %lf", &e.xmin, &e.ymin, &e.xmax,
                     &e.ymax, &e.lowestText) == 5;
  return e;
}

std::string SheetProblems(const std::filesystem::path& dxf, double width, double height,
                          double minText) {
  const DrawnExtents e = ExtentsOfDrawing(dxf);
  if (!e.ok) return "not read: " + e.answer;
  std::string problems;
  if (e.xmin < 0 || e.ymin < 0 || e.xmax > width || e.ymax > height) {
    problems += "outside the paper: " + e.answer;
  }
  // The 1e-9 slack lets a text exactly at minText pass despite rounding; both problems can appear
  // together, joined without a separator.
  if (e.lowestText < minText - 1e-9) problems += "a text lower than allowed: " + e.answer;
  return problems.empty() ? "ok" : problems;
}

}  // namespace kv40::test
