#include <sys/random.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/MyApp.h"
#include "main/Arena.h"
#include "main/Client.h"
#include "main/Launch.h"
#include "main/PhoneSheets.h"
#include "platform/Renderer.h"
#include "platform/desktop/AsioTcp.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/KeyringSecrets.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/PangoShaper.h"
#include "platform/desktop/PhysfsResources.h"
#include "platform/desktop/SdlWindow.h"
#include "platform/desktop/SqliteStore.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/XdgOpener.h"
#include "platform/phone/SimulatedPhone.h"

namespace parlor {
namespace {

namespace fs = std::filesystem;

// The display's own pace governs where it has one.
constexpr base::Seconds kShortestFrame{1.0 / 65}, kBackgroundFrame = 50ms;
// A screen that nobody has touched for a while is drawn at a film's pace: its decorations still move smoothly, and on a
// machine that draws on the processor it costs well under half as much.
constexpr base::Seconds kRestingFrame{1.0 / 25}, kRestAfter = 3s;

// The system's own entropy; the program's only source of chance.
std::uint64_t systemSeed() {
  std::uint64_t seed = 0;
  if (getrandom(&seed, sizeof seed, 0) != sizeof seed) throw std::runtime_error("the system gives no random numbers");
  return seed;
}

std::string resourceFolder() { return fs::canonical("/proc/self/exe").parent_path().parent_path() / "res"; }

fs::path userDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share";
  throw std::invalid_argument("there is no home folder; name one with --data-dir");
}

// Each market is an app of its own on a phone, so each has its own folder.
std::string prepareDataFolder(const Launch& launch, const app::Settings& settings) {
  const fs::path folder =
      launch.dataDir.empty() ? userDataFolder() / "parlor" / settings.marketName() : fs::absolute(launch.dataDir);
  const std::error_code error = platform::makeFolders(folder);
  if (error) throw std::invalid_argument("cannot use the data folder " + folder.string() + ": " + error.message());
  return folder;
}

// The real ports.
struct Desktop {
  Desktop(const Launch& launch, const app::Settings& settings, const std::string& dataFolder)
      : window({.size = launch.size}),
        store(dataFolder + "/settings.db"),
        secrets(dataFolder, platform::KeyringSecrets::kUsualPatience,
                libraries.library(platform::KeyringSecrets::kLibrary)),
        files(dataFolder),
        phone({.kind = launch.device, .packageName = settings.packageName()}, store, files, text) {
    platform::Handset& handset = phone.handset();
    handset.askToBuy = [market = settings.marketName()](const platform::StoreSheet& sheet, auto answer) {
      showStoreSheet(market, sheet, std::move(answer));
    };
    handset.share = [market = settings.marketName(), &handset](const platform::ShareSheet& sheet) {
      showShareSheet(market, sheet, [&handset, text = sheet.text] { handset.clipboard = text; });
    };
  }

  engine::Services::Setup setup() {
    return {{clock, window.renderer(), text, audio, http, tcp, store, secrets, files, resources, opener, phone},
            {window.designWidth(), engine::kDesignHeight},
            systemSeed(),
            engine::Decoding::onAWorker};
  }

  platform::SystemClock clock;
  platform::SdlWindow window;
  // Opened after the first frame, unless one is waited for sooner; the web calls made until then start once curl is.
  platform::LateLibraries& libraries = platform::programLibraries();
  platform::PangoShaper text;
  platform::PhysfsResources resources;
  platform::MixerAudio audio{resources, libraries.library(platform::MixerAudio::kLibrary)};
  platform::CurlHttp http{libraries.library(platform::CurlHttp::kLibrary)};
  platform::AsioTcp tcp;
  platform::SqliteStore store;
  platform::KeyringSecrets secrets;
  platform::DiskFiles files;
  platform::XdgOpener opener;
  platform::SimulatedPhone phone;
};

void runFrames(Desktop& desktop) {
  engine::Director& director = qv().director;
  base::Seconds lastInput = desktop.clock.now();
  while (!director.hasEnded()) {
    desktop.libraries.throwIfAnyFailed();  // as if the program could not have started without it
    const base::Seconds start = desktop.clock.now();
    for (const platform::InputEvent& event : desktop.window.poll()) {
      director.handle(event);
      lastInput = start;
    }
    director.frame();
    desktop.window.setTyping(director.focus() != nullptr);
    if (!director.isInBackground()) {
      director.guarded([] { qv().draw(); });
      desktop.window.renderer().present();
    }
    desktop.libraries.open();
    desktop.text.prepareOnceOpen();
    const bool resting = start - lastInput > kRestAfter;
    const base::Seconds length = director.isInBackground() ? kBackgroundFrame
                                 : resting                 ? kRestingFrame
                                                           : kShortestFrame;
    std::this_thread::sleep_for(start + length - desktop.clock.now());
  }
}

void run(const Launch& launch) {
  const std::string resources = resourceFolder();
  const app::Settings settings = launch.readSettings(resources);
  Desktop desktop(launch, settings, prepareDataFolder(launch, settings));
  const Client client(desktop.setup(), settings, resources);
  qv().app.run();
  runFrames(desktop);
}

}  // namespace
}  // namespace parlor

int main(int argc, char** argv) {
  parlor::shareOneArena();
  // A server that hangs up must not end the program.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    if (const auto launch = parlor::Launch::parse(argc, argv)) parlor::run(*launch);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "parlor: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
