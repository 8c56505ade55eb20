/*
 * Builds settings from a command line, a config file and the shipped resources, and checks which
 * source wins and how bad input is refused. Both tests go through settingsFor, which writes the
 * file and then parses and reads in one step, so an error from either stage reaches the caller.
 */
#include "main/Launch.h"

#include <gmock/gmock.h>

#include "support/stage/TestPorts.h"

namespace parlor {
namespace {

class Flags : public testing::Test {
 protected:
  // The helper's own --config goes in front of the given flags, so a test can override it with a
  // later one, as the "/nowhere" case does.
  app::Settings settingsFor(std::vector<const char*> flags, const std::string& config = "{}") {
    const std::string path = files.writablePath() + "/config.json";
    files.write(path, config == "{}" ? R"({"DEBUG": 0})" : config);
    flags.insert(flags.begin(), {"parlor", "--config", path.c_str()});
    return Launch::parse(flags.size(), flags.data()).value().readSettings(support::TestPorts::bakedResources());
  }

  support::TempFiles files;
};

TEST_F(Flags, TheLastFlagWinsOverTheFileAndTheFileOverTheShippedSettings) {
  const app::Settings shipped = settingsFor({});
  EXPECT_EQ(shipped.NATIONAL(), "id");
  EXPECT_EQ(shipped.editionId(shipped.packageName().value()), 710);

  // The second --market wins over the first and over the file's LANG, and the server address loses
  // its trailing slash.
  const app::Settings chosen =
      settingsFor({"--market", "en", "--market", "th", "--server", "http://here/"}, R"({"LANG": 3, "th": "hilo"})");
  EXPECT_EQ(chosen.editionId(chosen.packageName().value()), 600);
  EXPECT_EQ(chosen.releaseHost, "http://here");

  const app::Settings development = settingsFor({"--market", "cn"});
  EXPECT_EQ(development.NATIONAL(), "th");
  EXPECT_FALSE(development.packageName());
}

TEST_F(Flags, ABadFlagOrSettingIsNamedInOneLine) {
  // Each row holds the flags, the file's content and the fragment the message must contain.
  const std::tuple<std::vector<const char*>, std::string, std::string> cases[] = {
      {{"--market", "de"}, "{}", "--market"},
      {{"--device", "tv"}, "{}", "--device"},
      {{"--size", "720x1280"}, "{}", "--size"},
      {{"--server", "ftp://a"}, "{}", "--server"},
      {{"--bogus"}, "{}", "--bogus"},
      {{"--config", "/nowhere"}, "{}", "/nowhere"},
      {{}, "[1", "not a JSON object"},
      {{}, R"({"LANG": 4})", "LANG"},
      {{}, R"({"bytePermutation": [1, 1]})", "bytePermutation"},
      {{}, R"({"signingSuffix": ""})", "signingSuffix"},
      {{}, R"({"uploadKey": "short"})", "uploadKey"},
  };
  for (const auto& bad : cases) {
    using namespace testing;
    EXPECT_THAT([&] { settingsFor(std::get<0>(bad), std::get<1>(bad)); },
                ThrowsMessage<std::invalid_argument>(AllOf(HasSubstr(std::get<2>(bad)), Not(HasSubstr("\n")))));
  }
}

}  // namespace
}  // namespace parlor
