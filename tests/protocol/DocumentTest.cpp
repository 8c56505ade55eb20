/*
 * Holds the protocol document against the tables of formats, in both directions. documentedRows()
 * reads the rows, and for a format the test looks up its row and lets Author make random bodies
 * from it, along with the text that describe() should give. expectReadAsWritten() decodes those
 * bodies and compares the texts. Rows that no format has used by the end fail the test as well.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "base/Random.h"
#include "base/Text.h"
#include "protocol/Tables.h"

namespace protocol {
namespace {

// Bodies per format; one would not do, since the conditions in a row turn on random values.
constexpr int kSamples = 60;

// Plays a server's author: writes a body from nothing but a row of docs/protocol.md, and says how it should read.
class Author {
 public:
  Author(std::string_view row, base::Random& random) : rest_(row), random_(random) {
    // Called in the constructor's body because fields() uses members declared after reading, which
    // must be built first.
    if (!skip("no fields")) reading = fields(Level::top, true);
  }

  std::string body, reading;

 private:
  enum class Level { top, nested };

  // What a false condition guards is still parsed, but not `sent`.
  std::string fields(Level level, bool sent) {
    std::vector<std::string> read;
    do {
      if (skip("*ends if ")) {
        // The body ends here, so the rest of the row is left unread.
        if (holds(upTo("*"))) break;
      } else if (skip("*if ")) {
        // For "*if ret = 0:* (" this takes out "ret = 0" and leaves rest_ at the first guarded
        // field.
        const bool guard = holds(upTo(":* ("));
        read.push_back(fields(level, guard));
        skip(")");
      } else {
        read.push_back(field(level, sent));
      }
    } while (skip(", "));
    // A group that was not sent reads as "", which would leave a double blank in the joined text.
    std::erase(read, "");
    return sent ? base::join(read, " ") : "";
  }

  std::string field(Level level, bool sent) {
    const std::string name = upTo(" ");
    // A fixed array has no count on the wire, and its name is repeated for each value.
    if (skip("4 × ")) return base::join(values(4, sent, name + "="), " ");
    if (skip("[")) {
      const std::string countType = upTo("] ");
      const int count = random_.between(1, 2);
      if (sent) put(count, countType);
      return name + "=[" + base::join(values(count, sent, ""), " ") + "]";
    }
    const std::string text = value(sent, name);
    // Later conditions look only at top-level fields. A text or a record has no number and is kept
    // as 0.
    if (level == Level::top) seen_[name] = base::parseInt(text).value_or(0);
    return name + "=" + (name == "token" ? "***" : text);
  }

  std::vector<std::string> values(int count, bool sent, const std::string& prefix) {
    // Each round goes back to the same description, and the last leaves rest_ behind it. With a
    // count of 0 the description would stay unread, so callers pass at least 1.
    const std::string_view element = rest_;
    std::vector<std::string> read;
    while (count-- > 0) {
      rest_ = element;
      read.push_back(prefix + value(sent, ""));
    }
    return read;
  }

  std::string value(bool sent, std::string_view name) {
    if (skip("{")) {
      const std::string record = "{" + fields(Level::nested, sent) + "}";
      skip("}");
      return record;
    }
    if (skip("string")) {
      // A length of 3, then "ab" and its zero. The 7 is needed because append would otherwise stop
      // at the first zero.
      if (sent) body.append("\0\0\0\3ab\0", 7);
      return "\"ab\"";
    }
    // A type ends at a comma or a closing bracket, or with the row.
    const std::string_view type = rest_.substr(0, rest_.find_first_of(",)}"));
    rest_.remove_prefix(type.size());
    // The range holds every value that a condition names.
    const int number = name == "ret" && random_.chance(0.7) ? 0 : random_.between(-1, 5);
    if (sent) put(number, type);
    return std::to_string(number);
  }

  void put(std::int64_t number, std::string_view type) {
    const std::map<std::string_view, int> widths{{"byte", 1}, {"ubyte", 1}, {"short", 2},
                                                 {"int", 4},  {"long", 8},  {"ulong", 8}};
    // Highest byte first: 5 as a short gives 00 05, and -1 gives ff ff because the shift keeps the
    // sign. An unknown type name makes at() throw.
    for (int left = widths.at(type); left-- > 0;) body += static_cast<char>(number >> 8 * left);
  }

  bool holds(const std::string& condition) const {
    const auto each = [this](const std::string& part) { return holds(part); };
    // Split at "or" before "and", so "and" binds tighter: "a = 1 or b = 2 and c = 3" holds when a
    // is 1, or when both others hold.
    if (const auto parts = base::split(condition, " or "); parts.size() > 1) return std::ranges::any_of(parts, each);
    if (const auto parts = base::split(condition, " and "); parts.size() > 1) return std::ranges::all_of(parts, each);
    const auto words = base::split(condition, " ");
    // at() throws if the condition names a field that has not been read yet.
    const std::int64_t left = seen_.at(words.at(0)), right = std::stoll(words.at(2));
    return std::map<std::string, bool>{{"=", left == right}, {"≠", left != right}, {"<", left < right},
                                       {">", left > right},  {"≤", left <= right}, {"≥", left >= right}}
        .at(words[1]);
  }

  bool skip(std::string_view text) {
    if (!rest_.starts_with(text)) return false;
    rest_.remove_prefix(text.size());
    return true;
  }

  std::string upTo(std::string_view end) {
    // If end does not occur, the whole rest is taken.
    const std::string text(rest_.substr(0, rest_.find(end)));
    rest_.remove_prefix(text.size());
    skip(end);
    return text;
  }

  // Only a view, so the row must outlive the Author.
  std::string_view rest_;
  base::Random& random_;
  std::map<std::string, std::int64_t> seen_;
};

// The body column by section (its heading's first word), sender and number.
using Rows = std::map<std::tuple<std::string, std::string, int>, std::string>;

Rows documentedRows() {
  Rows rows;
  std::ifstream file(PROTOCOL_DOCUMENT);
  for (std::string line, section; std::getline(file, line);) {
    if (line.starts_with("### ")) section = base::split(line, " ")[1];
    if (!line.starts_with("| 0x")) continue;
    // The line starts with a bar, so cell 0 is empty; 1 is the number, 2 the sender and 4 the
    // body.
    const auto cells = base::split(line, "|");
    rows[{section, std::string(base::trim(cells[2])), std::stoi(cells[1], nullptr, 16)}] = base::trim(cells[4]);
  }
  return rows;
}

void expectReadAsWritten(const Formats& formats, int cmd, const std::string& row) {
  // Seeded by the command, so a failure comes back with the same bodies.
  base::Random random(cmd);
  for (int sample = 0; sample < kSamples; ++sample) {
    const Author author(row, random);
    const auto packet = formats.decode({cmd, author.body}, {});
    ASSERT_TRUE(packet) << "too short: " << author.reading;
    // The trim removes the blank left after the number when a row has no fields.
    ASSERT_EQ(formats.describe(*packet), base::trim(fmt::format("{:#06x} {}", cmd, author.reading)));
  }
}

TEST(TheProtocolDocument, GivesEveryFormatOfEveryTableAsTheClientReadsIt) {
  // Sections are searched in the order given and the first that has the row wins, so a game's own
  // row goes before the one in Common.
  const std::pair<const CommandTable&, std::vector<std::string>> kSections[] = {
      {SOCKET_PROTOCOL(), {"Common"}},
      {HALL_SOCKET_PROTOCOL(), {"Hall", "Common"}},
      {GAPLE_SOCKET_PROTOCOL(), {"Gaple", "Common"}},
      {KING_SOCKET_PROTOCOL(), {"King", "Common"}},
      {TEXAS_SOCKET_PROTOCOL(), {"Hold'em", "Common"}},
      {QIUQIU_SOCKET_PROTOCOL(), {"QiuQiu", "Common"}},
      {SANGONG_SOCKET_PROTOCOL(), {"Sangong", "QiuQiu", "Common"}},
      {POKDENG_SOCKET_PROTOCOL(), {"Pok", "Common"}},
      {DUMMY_SOCKET_PROTOCOL(), {"Dummy", "Common"}},
      {HUNDRED_SOCKET_PROTOCOL(), {"Hundred", "Common"}},
  };
  const Rows rows = documentedRows();
  // A copy to strike rows from. rows itself stays whole, because a row of Common serves several
  // tables and the iterators into it must stay valid.
  Rows unused = rows;
  for (const auto& [table, sections] : kSections) {
    for (const auto& [sender, formats] : {std::pair{"client", &table.CONFIG}, {"server", &table.SERVER_CONFIG}}) {
      for (const Format& format : formats->entries()) {
        SCOPED_TRACE(fmt::format("{} {} {:#06x}", sections[0], sender, format.cmd));
        auto row = rows.end();
        for (const std::string& section : sections) {
          if (row == rows.end()) row = rows.find({section, sender, format.cmd});
        }
        ASSERT_NE(row, rows.end());
        unused.erase(row->first);
        expectReadAsWritten(*formats, format.cmd, row->second);
      }
    }
  }
  EXPECT_EQ(unused, Rows());
}

}  // namespace
}  // namespace protocol
