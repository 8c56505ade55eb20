/*
 * Checks which lines a logger writes at a given debug level, marked with the calling function's
 * name.
 */
#include "core/Logger.h"

#include "CoreStage.h"

namespace poker {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using LoggerTest = CoreStage;

void connect(const Logger& logger) {
  logger.info("hidden").warn("abc", 7, true).errorf("%s%% of %d", 0.5, 3);
  logger.normalPrint("hidden");
}

TEST_F(LoggerTest, WritesUpToTheDebugLevelWithTheCallersName) {
  connect(Logger("Shipped"));
  core.log.debugLevel = Logger::LEVEL_WARN;
  connect(Logger("Off").enabled(false));
  core.log.addOutputFunc(screen, note("copy"));
  // The same owner's second output is ignored, so warning, error and traceback give "copy" three
  // times.
  core.log.addOutputFunc(screen, note("twice"));
  connect(Logger("GameSocket"));
  EXPECT_THAT(logged, ElementsAre("[WARN][GameSocket][connect]abc 7 true", "[ERROR][GameSocket][connect]0.5% of 3",
                                  StartsWith("stack traceback:\n")));
  EXPECT_EQ(noted(), "copy copy copy");
}

}  // namespace
}  // namespace poker
