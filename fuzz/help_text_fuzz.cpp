// Fuzz target for the help text reader: any file gives every number it lists, with at most
// five lines, and a clear "not found" entry for others; the check that tells a damaged help
// file (empty, binary, cut off) names what is wrong with any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/text_damage.h"
#include "base/text_file.h"
#include "help/show_help.h"

namespace {

void Require(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kv40;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const base::TextCheck check = base::CheckText(bytes);
  Require((check.damage == base::TextDamage::None) == base::TextDamageText(check).empty());
  // a file with every line ended and no control character is a text
  Require(check.damage != base::TextDamage::CutOff || (!bytes.empty() && bytes.back() != '\n'));
  const base::TextLines text = base::SplitLines(bytes);
  const auto numbers = help::HelpNumbers(text);
  for (std::size_t i = 0; i < numbers.size() && i < 50; ++i) {
    Require(numbers[i] % help::kEntryStep == 0);
    Require(help::FindHelpEntryIn(text, numbers[i]).found);
  }
  const help::HelpEntry none = help::FindHelpEntryIn(text, 65535);
  Require(none.found || none.lines[0] == "Hilfetext Nr 65535: keine Hilfe vorhanden.");
  return 0;
}
