#include <fmt/format.h>

#include "base/Gzip.h"
#include "platform/desktop/CurlHttp.h"
#include "support/Cost.h"
#include "support/doubles/CostlyDocuments.h"
#include "support/doubles/LoopbackServer.h"
#include "support/doubles/LoopbackWebHost.h"
#include "support/doubles/RecordingNativeCalls.h"
#include "update/PatchDownload.h"
#include "update/UpdateController.h"
#include "update/UpdateFixture.h"
#include "update/Updater.h"

namespace update {
namespace {

constexpr std::string_view kCode = "0123456789abcdef0123456789abcdef";

// A listing that names as many files as `size` bytes hold, each as short as the host could write it, or a costly
// shape.
std::string versionFile(std::string_view shape, std::size_t size) {
  if (shape != "files") return support::costlyJson(shape, size);
  std::string text = R"({"EngineVersion": "1.0.0", "GameVersion": "1.1.0", "asserts": {)";
  for (int file = 0; text.size() + 64 < size; ++file) {
    fmt::format_to(std::back_inserter(text), R"("{}":["{}",1],)", file, kCode);
  }
  text.back() = '}';
  return text + "}";
}

std::string patchList(std::string_view shape, std::size_t size) {
  if (shape != "files") return support::costlyBraces(shape, size);
  std::string text = R"(return {ver="2.0.6.1",stage={)";
  for (int file = 0; text.size() + 80 < size; ++file) {
    fmt::format_to(std::back_inserter(text), R"({{name="{}",path="",code="{}",act="load"}},)", file, kCode);
  }
  text.back() = '}';
  return text + "}";
}

// Passes every request on to a real transport and notes how the last one ended.
class NotingHttp : public platform::Http {
 public:
  explicit NotingHttp(platform::Http& real) : real_(real) {}

  Id send(platform::HttpRequest request, Completion completion) override {
    return real_.send(std::move(request), [this, completion = std::move(completion)](platform::HttpResponse response) {
      lastError = response.error;
      completion(std::move(response));
    });
  }
  void cancel(Id id) override { real_.cancel(id); }
  void poll() override { real_.poll(); }

  int lastError = 0;

 private:
  platform::Http& real_;
};

class HostReply : public UpdateFixture {
 protected:
  HostReply() {
    files.write(package + "version.json", R"({"EngineVersion": "1.0.0", "GameVersion": "1.0.9"})");
    updater.init("LoginScene", "", {});
    updater.update();
    host.serve("/head", host.url("/files"));
  }

  support::LoopbackWebHost host;
  platform::CurlHttp curl;
  NotingHttp noting{curl};
  Updater updater{{files,
                   resources,
                   noting,
                   {package},
                   [] { return Connection::Mobile; },
                   [](const std::string&) {},
                   [] {},
                   [](const std::string&) {}}};
  support::RecordingNativeCalls native;
  UpdateController controller{{files, resources, noting, native}, {"id", "2.0.6"}};
};

// A version file or a patch list as large as the transport takes for the patch files is refused at little cost; one of
// the largest size that the host may send is read as the updaters read it, within a bound that holds on the thread
// that draws the game, and one that names as many files as that size holds is taken. Nothing of theirs is inflated:
// they ask for no gzip, and what comes labelled so is read as it came, and is no listing.
TEST_F(HostReply, NoListingCostsTheDrawingThreadMoreThanABoundedShare) {
  constexpr double kMostSeconds = 2;  // in the test tree
  constexpr std::int64_t kMostBytes = 256 << 20;
  const std::size_t transportLimit = platform::HttpRequest{}.sizeLimit;
  bool ended = false, taken = false;
  std::optional<PatchDownload> download;
  const struct Reader {
    const char* name;
    std::string path;
    std::string (*document)(std::string_view shape, std::size_t size);
    std::function<void()> ask;
  } readers[] = {
      {"version file", "/files/version.json", versionFile,
       [&] {
         updater.init("LoginScene", host.url("/head"), [&](const UpdaterEvent& event) {
           taken = event.code == UpdaterEvent::Code::NotOnWifi;
           ended = ended || event.code != UpdaterEvent::Code::Progress;
         });
       }},
      // Its first file is not there.
      {"patch list", "/hotfix/2.0.6", patchList,
       [&] {
         download.emplace(controller, host.url("/hotfix/"), "2.0.6",
                          PatchDownload::Listener{.onAccepted = [&] { taken = true; },
                                                  .onProgress = [](double) {},
                                                  .onInstalling = [] {},
                                                  .onEnd = [&](PatchOutcome) { ended = true; }});
       }},
  };

  for (const Reader& reader : readers) {
    for (const std::string_view shape : {"files", "zeros", "lists", "objects", "strings", "keys", "nests"}) {
      for (const std::size_t size : {kLargestListing, transportLimit}) {
        const std::string document = reader.document(shape, size);
        for (const bool gzip : {false, true}) {
          const std::string body = gzip ? base::gzip(document) : document;
          host.serve(reader.path, body, gzip);
          ended = taken = false;
          const support::Cost cost = support::costOf([&] {
            reader.ask();
            ASSERT_TRUE(support::eventually([&] { return noting.poll(), updater.update(), ended; }));
          });
          download.reset();
          const char* outcome = noting.lastError == platform::HttpError::kTooLarge ? "refused"
                                : taken                                            ? "taken"
                                                                                   : "read";
          fmt::print("{}, {} of {} bytes, {}: {} in {:.3f} s of this thread{}\n", reader.name, shape, document.size(),
                     gzip ? fmt::format("gzip of {} bytes", body.size()) : "plain", outcome, cost.seconds,
                     support::countsAllocations()
                         ? fmt::format(", {:+.1f} MiB at most", static_cast<double>(cost.bytes) / (1 << 20))
                         : "");
          const char* expected = body.size() > kLargestListing ? "refused"
                                 : shape == "files" && !gzip   ? "taken"
                                                               : "read";
          EXPECT_STREQ(outcome, expected) << reader.name << ", " << shape;
          EXPECT_LE(cost.seconds, kMostSeconds) << reader.name << ", " << shape;
          if (support::countsAllocations()) {
            EXPECT_LE(cost.bytes, kMostBytes) << reader.name << ", " << shape;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace update
