// Feedback to support, signed in or before: the thread of a player's messages, each answered by a stand-in.
#include "sandbox/Sandbox.h"
#include "sandbox/web/DateText.h"

namespace sandbox {
namespace {

using base::Json;

constexpr int kNothingSaid = 1, kUnknownAct = 2;
constexpr std::size_t kLongestQuestion = 200;  // bytes
constexpr const char* kThreads = "feedback";   // shared: by device id, the threads of those not signed in
constexpr const char* kThread = "feedback";    // an account's extra

constexpr Wording kAnswer{"ขอบคุณสำหรับข้อความ ทีมงานได้รับเรื่องแล้ว", "Terima kasih atas pesanmu. Tim kami sudah menerimanya.",
                          "Thank you for your message. Our team has received it."};

// A message and its answer, which comes at once.
Json entryOf(const Sandbox& sandbox, const std::string& question, const std::string& img, Market market) {
  const std::string now = dateOf(sandbox.unixTime());
  return {{"question", question}, {"img", img}, {"time", now}, {"answer", kAnswer.in(market)}, {"back_time", now}};
}

bool isMessage(const std::string& question, const std::string& img) {
  return (!question.empty() || !img.empty()) && question.size() <= kLongestQuestion;
}

Reply tell(const Call& call) {
  const std::string question = call.param["question"].asString(), img = call.param["img"].asString();
  if (!isMessage(question, img)) return Reply::refusal(kNothingSaid);
  Json thread = call.account.extra[kThread].isArray() ? call.account.extra[kThread] : Json::array();
  thread.push(entryOf(call.sandbox, question, img, call.account.market()));
  call.account.extra.set(kThread, thread);
  call.sandbox.game.notify(call.account.uid, protocol::PhpType::feedbackAnswered);
  return {};
}

Reply list(const Call& call) {
  return call.account.extra[kThread].isArray() ? call.account.extra[kThread] : Json::array();
}

// The form before login, by the device's id.
Reply form(Sandbox& sandbox, const Request& request) {
  const std::string device = request.field("idfa");
  Json threads = sandbox.accounts.shared[kThreads];
  Json thread = threads[device].isArray() ? threads[device] : Json::array();
  const std::string act = request.field("act");
  if (act == "list") return thread;
  if (act != "tell") return Reply::refusal(kUnknownAct);
  const std::string question = request.field("question"), img = request.field("img");
  if (device.empty() || !isMessage(question, img)) return Reply::refusal(kNothingSaid);
  thread.push(entryOf(sandbox, question, img, Market::en));
  sandbox.accounts.shared.set(kThreads, threads.set(device, thread));
  return {};
}

}  // namespace

void addFeedback(Sandbox& sandbox) {
  sandbox.web.on("Feedback-tell", tell);
  sandbox.web.on("Feedback-feedList", list);
  sandbox.web.onPath("/feedback.php", [&sandbox](const Request& request) { return form(sandbox, request); });
}

}  // namespace sandbox
