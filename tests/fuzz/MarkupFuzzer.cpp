/*
 * Feeds arbitrary text to the markup and text-run parsers, as the markup itself, as a template and
 * as a value filled into one.
 */
#include "tests/fuzz/Fuzzer.h"
#include "ui/markup/MarkupElement.h"
#include "ui/text/TextRuns.h"

namespace fuzz {

void tryInput(std::string_view input) {
  ui::parseMarkup(input);

  const auto runs = ui::parseRuns(input);
  // Empty input has no bracket either, so it too must give one run, with empty text.
  if (input.find('[') == input.npos) require(runs.size() == 1 && runs[0].text == input, "plain text stays as it is");

  const std::string values[] = {std::string(input), "7"};
  ui::parseRuns(input, values);
  const auto named = ui::parseRuns("[color=FF0000]%s[/color]", values);
  require(named.size() == 1 && named[0].text == input, "a value is never read as markup");
}

}  // namespace fuzz
