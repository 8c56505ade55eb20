/*
 * Sends feedback from the hall and from the login screen, and checks what the form keeps or clears
 * afterwards. A message with a picture goes in two steps, first the upload and then the call that
 * tells the text, and the faults set on the sandbox web server break one step at a time. Other
 * tests cover the typing box, the limit on the text's length and a thread that fails to load.
 */
#include "features/social/FeedbackPopup.h"
#include "journeys/social/SocialJourney.h"
#include "sandbox/ReadFile.h"
#include "ui/Res.h"

namespace social_test {
namespace {

constexpr const char* kUpload = "/upload.php";

class FeedbackJourney : public SocialJourney {
 protected:
  void open() {
    player.signInAsGuest();
    tapAndSettle("hall.feedback");
  }

  // Back ends the typing, and the short wait lets the form's own text area take over what was
  // typed.
  void write(std::string_view text) {
    player.type("feedback.input", text);
    player.pressBack();
    player.wait(0.3s);
  }

  // Copies an icon from the server's resources into the phone's files and names it as the picture
  // the scripted phone hands over. The script must be set before the upload button is tapped.
  void attachScreenshot() {
    const std::string photo = phone.ports.files.path("shot.png");
    phone.ports.files.write(
        photo, sandbox::readFile(server.options.resDir + "/common/" + std::string(Res::transfer_icon)).value());
    phone.script().picture = photo;
    tapAndSettle("feedback.upload");
  }

  std::string area() { return player.reads("feedback.area"); }
};

TEST_F(FeedbackJourney, AMessageWithAScreenshotIsSentAndAnsweredInTheThread) {
  open();
  EXPECT_EQ(server.web.calls("Feedback-feedList"), (std::vector<Json>{Json::array()}));
  EXPECT_TRUE(player.sees("feedback.none"));
  // With nothing written the form answers with a tip.
  player.tap("feedback.submit");
  expectTip("FEEDBACK", "FEEDBACK_INPUTERROR_EMPTY");

  write("The table froze");
  attachScreenshot();
  EXPECT_TRUE(player.sees("feedback.picture"));
  player.tap("feedback.submit");
  player.waitForTip(poker::text("FEEDBACK", "SUBMITSUCCESS"));
  const Json told = server.web.calls("Feedback-tell").back();
  EXPECT_EQ(told["question"].asString(), "The table froze");
  EXPECT_THAT(told["img"].asString(), testing::HasSubstr("feedback"));
  player.wait(1s);
  // After success the prompt is back and the picture gone, so the form is ready for another
  // message.
  EXPECT_EQ(area(), poker::text("FEEDBACK", "CONTENT_PROMPT"));
  EXPECT_FALSE(player.sees("feedback.picture"));
  EXPECT_FALSE(player.sees("feedback.none"));
  EXPECT_EQ(player.all("feedback.answer").size(), 1u);
  // Guards against the success tip being shown twice for one message that has both an upload and a
  // text.
  EXPECT_EQ(std::ranges::count(player.tips(), poker::text("FEEDBACK", "SUBMITSUCCESS")), 1);
}

// While the player types, the box shows the typing alone: neither the grey prompt nor the text written before lies
// under it.
TEST_F(FeedbackJourney, WhatIsBeingTypedShowsAlone) {
  open();
  ASSERT_EQ(area(), poker::text("FEEDBACK", "CONTENT_PROMPT"));
  // The second round starts with the first text still in the box, which must not show beneath the
  // new typing.
  for (const std::string_view typed : {"The table froze", "It froze again"}) {
    player.type("feedback.input", typed);
    EXPECT_FALSE(player.sees("feedback.area")) << typed;
    EXPECT_EQ(player.reads("feedback.input"), typed);
    player.pressBack();
    player.wait(0.3s);
    EXPECT_EQ(area(), typed);
  }
}

TEST_F(FeedbackJourney, AFailedSendKeepsTheTextAndThePicture) {
  open();
  write("Where are my chips?");
  attachScreenshot();
  server.web.faults[kUpload] = {.error = 7, .times = 1};
  player.tap("feedback.submit");
  expectTip("HTTP", "TIMEOUT");
  EXPECT_EQ(area(), "Where are my chips?");
  EXPECT_TRUE(player.sees("feedback.picture"));
  // The upload failed, so the text must not have been told to the server without its picture.
  EXPECT_THAT(server.web.calls("Feedback-tell"), IsEmpty());

  // Now the upload passes and the second step is refused, which again has to leave the form as it
  // was.
  server.web.faults["Feedback-tell"] = {.reply = Reply::refusal(1), .times = 1};
  player.wait(4s);
  player.tap("feedback.submit");
  player.wait(1s);
  EXPECT_EQ(area(), "Where are my chips?");
  EXPECT_TRUE(player.sees("feedback.picture"));
  player.tap("feedback.submit");
  player.waitForTip(poker::text("FEEDBACK", "SUBMITSUCCESS"));
  // The refused call and the accepted one; the attempt that failed at the upload adds none.
  EXPECT_EQ(callsOf("Feedback-tell"), 2u);
}

TEST_F(FeedbackJourney, TheTextKeepsTwoHundredBytesWithoutSplittingACharacter) {
  EXPECT_EQ(social::FeedbackPopup::keptText(std::string(201, 'a')), std::string(200, 'a'));
  const std::string thai = "กขคงจฉชซฌญฎฏฐฑฒณดตถทธนบปผฝพฟภมยรลวศษสหฬอฮกขคงจฉชซฌญฎฏฐฑฒณดตถทธนบปผฝพฟภมยรลวศษสห";
  const std::string kept = social::FeedbackPopup::keptText(thai);
  // A Thai character takes three bytes in UTF-8, so 66 of them fill 198 bytes and a 67th would end
  // at 201, beyond the limit.
  EXPECT_EQ(kept.size(), 198u);
  EXPECT_EQ(thai.substr(0, kept.size()), kept);

  open();
  write(std::string(200, 'b'));
  // Exactly 200 bytes already bring the tip about the limit, though nothing is cut.
  expectTip("FEEDBACK", "INPUTERROR_MAX", 200);
  EXPECT_EQ(area(), std::string(200, 'b'));
}

TEST_F(FeedbackJourney, BeforeLoginTheFormGoesToTheFeedbackAddress) {
  // Nobody signs in here, so the test waits for the login screen's own button.
  player.waitUntil([this] { return player.canTap("login.feedback"); });
  tapAndSettle("login.feedback");
  EXPECT_EQ(server.web.calls("/feedback.php").back()["act"].asString(), "list");
  write("I cannot sign in");
  player.tap("feedback.submit");
  player.waitForTip(poker::text("FEEDBACK", "SUBMITSUCCESS"));
  EXPECT_EQ(server.web.calls("/feedback.php").size(), 3u);
  EXPECT_EQ(player.all("feedback.question").size(), 1u);
}

TEST_F(FeedbackJourney, AThreadThatFailsSaysThereIsNoneOnlyWhenItTimedOut) {
  server.web.faults["Feedback-feedList"] = {.status = 500, .times = 1};
  open();
  EXPECT_FALSE(player.sees("feedback.none"));
  // The popup is closed so that opening it again asks for the thread anew, this time with a
  // transport error in place of a status.
  player.closePopups();
  server.web.faults["Feedback-feedList"] = {.error = 28, .times = 1};
  tapAndSettle("hall.feedback");
  expectTip("HTTP", "TIMEOUT");
  EXPECT_TRUE(player.sees("feedback.none"));
}

TEST_F(FeedbackJourney, AThreadThatIsNoJsonSaysThereIsNone) {
  // Only the body is replaced, with text that does not decode as JSON; the popup must show the
  // empty notice and take the loading sign away.
  server.web.faults["Feedback-feedList"].body = "<html>busy</html>";
  open();
  EXPECT_TRUE(player.sees("feedback.none"));
  EXPECT_FALSE(qv().loading.isVisible());
}

}  // namespace
}  // namespace social_test
