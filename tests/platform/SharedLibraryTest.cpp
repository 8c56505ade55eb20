/*
 * Checks the loading of shared libraries at run time, at once through SharedLibrary and late
 * through LateLibraries, and how web calls and sound behave when their library is not open yet or
 * cannot be opened. A LateLibraries is given its names up front and hands out a LateLibrary for a
 * name. Either open() on the whole or get() on one handle sets the opening off.
 */
#include "platform/desktop/SharedLibrary.h"

#include <gmock/gmock.h>

#include <cstring>
#include <optional>
#include <stdexcept>

#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/PhysfsResources.h"
#include "support/doubles/LoopbackServer.h"
#include "support/doubles/TempFiles.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* kMissing = "libparlor-nowhere.so.1";

// A library whose opening has failed.
LateLibrary failed(LateLibraries& libraries) {
  // kMissing must be among the names that libraries was built with, since library() throws a
  // logic_error for a name it was not given.
  LateLibrary library = libraries.library(kMissing);
  EXPECT_THROW(library.get(), std::runtime_error);
  return library;
}

TEST(SharedLibraries, GiveTheirFunctionsAndNameWhatIsMissing) {
  const SharedLibrary c("libc.so.6");
  EXPECT_EQ(c.function<decltype(&::strlen)>("strlen")("four"), 4u);
  EXPECT_THAT([&] { c.function<decltype(&::strlen)>("parlor_nothing"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("libc.so.6 has no parlor_nothing")));
  EXPECT_THAT([] { LateLibraries::openNow(kMissing); },
              ThrowsMessage<std::runtime_error>(HasSubstr(std::string("cannot load ") + kMissing)));
}

TEST(SharedLibraries, OpenOnlyWhenToldOrWaitedForAndSayWhyOneCannot) {
  LateLibraries libraries({"libc.so.6", kMissing});
  const LateLibrary c = libraries.library("libc.so.6");
  EXPECT_FALSE(c.isSettled());
  // The list holds a missing name, but that is no failure until its opening has been tried.
  EXPECT_NO_THROW(libraries.throwIfAnyFailed());
  EXPECT_EQ(c.get().name(), "libc.so.6");  // begins the opening

  EXPECT_THAT([&] { libraries.library(kMissing).get(); },
              ThrowsMessage<std::runtime_error>(HasSubstr(std::string("cannot load ") + kMissing)));
  EXPECT_THROW(libraries.throwIfAnyFailed(), std::runtime_error);
  // Not in the list above, which is a mistake of the caller and so another kind of exception than
  // a failed load.
  EXPECT_THROW(libraries.library("libm.so.6"), std::logic_error);
}

TEST(SharedLibraries, WebCallsWaitForCurlAndAreAnsweredWhenItCannotBeOpened) {
  support::LoopbackServer server;
  LateLibraries libraries({CurlHttp::kLibrary, kMissing});
  CurlHttp http(libraries.library(CurlHttp::kLibrary));
  std::optional<HttpResponse> answer;
  http.send({.url = server.url()}, [&](HttpResponse response) { answer = std::move(response); });
  // A poll before the opening must neither answer the request nor lose it: the server gets it once
  // open() was called.
  http.poll();
  EXPECT_FALSE(answer) << "answered before curl was opened";
  EXPECT_TRUE(server.received().empty());
  libraries.open();
  // Polls http before each look at the server, so that the transfer can move on.
  EXPECT_TRUE(support::eventually([&] { return http.poll(), !server.received().empty(); }));

  CurlHttp without(failed(libraries));
  bool cancelledAnswered = false;
  const auto cancelled = without.send({.url = server.url()}, [&](HttpResponse) { cancelledAnswered = true; });
  without.send({.url = server.url()}, [&](HttpResponse response) { answer = std::move(response); });
  // Wipes the first client's answer and one given inside send(), so that what is checked below can
  // only come from poll().
  answer.reset();
  without.cancel(cancelled);
  without.poll();
  ASSERT_TRUE(answer);
  EXPECT_NE(answer->error, 0);
  EXPECT_THAT(answer->errorMessage, HasSubstr(kMissing));
  EXPECT_FALSE(cancelledAnswered);
}

TEST(SharedLibraries, SoundWithoutTheMixerIsSilent) {
  LateLibraries libraries({kMissing});
  const support::TempFiles files;
  const PhysfsResources resources({files.writablePath()});
  // SDL's dummy driver needs no sound card.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerAudio audio(resources, failed(libraries));
  audio.setEffectVolume(0.5);
  EXPECT_EQ(audio.playEffect("tone.ogg", false), Audio::kNoEffect);
  audio.playMusic("tone.ogg");
  EXPECT_FALSE(audio.hasDevice());
  // The volume is remembered although nothing can be played.
  EXPECT_EQ(audio.effectVolume(), 0.5);
}

}  // namespace
}  // namespace platform
