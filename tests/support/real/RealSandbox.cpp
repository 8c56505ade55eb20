/*
 * Starts the sandbox program as a child process and learns its address through a port file in a
 * scratch folder. The scratch folder must be set up before the process member, since the command
 * line already names files in it.
 */
#include "support/real/RealSandbox.h"

namespace support {
namespace {

std::string writeConfig(TempFiles& scratch, const base::Json& announcements) {
  const base::Json config{{"sandbox", announcements}};
  scratch.write(scratch.path("config.json"), config.encode());
  return scratch.path("config.json");
}

}  // namespace

RealSandbox::RealSandbox(std::string dataFolder, const base::Json& announcements)
    : dataFolder_(std::move(dataFolder)),
      // Nothing speaks on the loudspeaker unasked, so that a screen at rest stays so.
      process_({SANDBOX_PROGRAM, "--seed", "1", "--quiet-hall", "--data-dir", dataFolder_, "--config",
                writeConfig(scratch_, announcements), "--port-file", scratch_.path("port")}) {
  std::optional<std::string> port;
  process_.await("its port", [&] { return (port = scratch_.read(scratch_.path("port"))).has_value(); });
  // Cuts at the newline; without one, find gives npos and substr keeps the whole text.
  url_ = "http://127.0.0.1:" + port->substr(0, port->find('\n'));
}

}  // namespace support
