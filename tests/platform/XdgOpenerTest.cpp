/*
 * Runs XdgOpener and ZenityDialog with small shell scripts in place of the desktop programs, and
 * checks what the scripts are given and how their end is reported. The scripts run beside the
 * test, so results are awaited with eventually() and a repeated answer().
 */
#include "platform/desktop/XdgOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/desktop/ZenityDialog.h"
#include "support/doubles/LoopbackServer.h"
#include "support/doubles/TempFiles.h"

namespace platform {
namespace {

TEST(XdgOpener, PassesAnAddressAsOneUntouchedArgumentAndNothingElse) {
  support::TempFiles files;
  const auto browser = files.path("browser");
  // Writes a bar after each argument, so an address split at its blank would give two bars.
  files.write(browser, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.log\"\n");
  chmod(browser.c_str(), S_IRWXU);
  XdgOpener opener(browser);

  for (const auto* text : {"", "--manual", "/etc/passwd", "FILE:///etc/passwd", "./a:b", "https://a/\nb"}) {
    EXPECT_EQ(opener.open(text), nullptr) << text;
  }
  // A shell would run $(id) and break the text at the blank, the semicolon and the ampersand.
  const std::string url = "https://example.com/?a=$(id) b;c&d";
  const auto opening = opener.open(url);
  ASSERT_NE(opening, nullptr);
  EXPECT_TRUE(support::eventually([&] { return files.read(browser + ".log") == url + "|"; }));
  EXPECT_TRUE(support::eventually([&] { return opening->answer() == true; }));
  EXPECT_EQ(XdgOpener(files.path("missing")).open(url), nullptr);
}

TEST(XdgOpener, AnAddressThatNoProgramTakesIsTurnedDown) {
  support::TempFiles files;
  const auto opener = files.path("xdg-open");
  files.write(opener, "#!/bin/sh\necho 'no method available for opening' >&2\nexit 3\n");
  chmod(opener.c_str(), S_IRWXU);

  const auto opening = XdgOpener(opener).open("https://example.com/pay");
  ASSERT_NE(opening, nullptr);
  EXPECT_TRUE(support::eventually([&] { return opening->answer() == false; }));
}

TEST(ZenityDialog, GivesThePrintedPathWithoutEverWaiting) {
  support::TempFiles files;
  const auto program = files.path("dialog");
  // Waits for the .chosen file, so the test decides when the dialog ends.
  files.write(program, "#!/bin/sh\nuntil [ -e \"$0.chosen\" ]; do sleep 0.01; done\necho \"/a b/$3\"\n");
  chmod(program.c_str(), S_IRWXU);

  // The script is still waiting here, and neither answer() nor the destructor may wait with it.
  EXPECT_EQ(ZenityDialog("Closed early", "*", program).answer(), std::nullopt);
  // An empty text means ended without a path, nullopt means still open.
  EXPECT_EQ(ZenityDialog("Not installed", "*", files.path("missing")).answer(), "");

  ZenityDialog dialog("Choose", "*.png", program);
  files.write(program + ".chosen", "");
  EXPECT_TRUE(support::eventually([&] { return dialog.answer() == "/a b/--file-filter=*.png"; }));
}

}  // namespace
}  // namespace platform
