/*
 * Sends requests to the web service and sorts each outcome into granted, refused or failed. `call`
 * and `post` return at once with a WebCall, whose setters fill a Pending record that the request's
 * callbacks share. When the answer comes, `finish` settles the spinner first, then checks for
 * cancellation, and only then runs the caller's callbacks. The setters must therefore be chained
 * before the reply can arrive.
 */
#include "app/net/WebApi.h"

#include <optional>
#include <utility>

#include "app/Services.h"

namespace app {
namespace {

using base::Json;

constexpr int kCouldNotConnect = 7, kTimedOut = 28;

// Ties a callback to its owner: calling it does nothing when no callback was set or the owner is
// gone, so `finish` can call these without checks.
template <class... Args>
struct Owned {
  base::Owner owner;
  std::function<void(Args...)> callback;

  void operator()(Args... args) const {
    if (callback && owner.alive()) callback(args...);
  }
};

}  // namespace

// Anything but an array passes through uncut, and so does a short array. With `most` at 50, an
// array of 60 rows gives a new one of the first 50.
Json firstRows(const Json& rows, std::size_t most) {
  if (!rows.isArray() || rows.size() <= most) return rows;
  return Json(Json::Array(rows.items().begin(), rows.items().begin() + static_cast<std::ptrdiff_t>(most)));
}

struct WebCall::Pending {
  bool spinner = false, spinnerStaysOnFailure = false;
  std::optional<TimeoutTip> timeoutTip;
  std::shared_ptr<bool> timeoutShown;  // the screen's own flag, for `once`
  std::optional<base::Owner> canceller;
  std::function<void()> grantedAfterCancel;
  std::function<std::string(int, const Json&)> refusalTip;
  InfoCallback apply;
  Owned<const Json&> then, replied;
  Owned<int, const Json&> refused;
  Owned<int> failed;
  Owned<> settled;
};

WebCall& WebCall::withSpinner(Spinner spinner, engine::Vec2 offset) {
  // Remembered so that `finish` hides only a spinner that this call has shown.
  pending_->spinner = true;
  qv().loading.show({.isSwallowTouches = spinner == Spinner::blocking, .at = engine::screen().center() + offset});
  return *this;
}

WebCall& WebCall::withTimeoutTip(TimeoutTip tip) {
  pending_->timeoutTip = tip;
  // Arms the shared flag again, so the next time-out under `once` may show its tip.
  if (tip == TimeoutTip::once) qv().web.timeoutShown_ = false;
  return *this;
}

WebCall& WebCall::withTimeoutTip(const TimeoutFlag& flag) {
  pending_->timeoutTip = TimeoutTip::once;
  // Shares ownership of the flag, which keeps it valid if the screen closes before the reply.
  pending_->timeoutShown = flag.shown_;
  *flag.shown_ = false;
  return *this;
}

WebCall& WebCall::keepingSpinnerOnFailure() {
  pending_->spinnerStaysOnFailure = true;
  return *this;
}

WebCall& WebCall::withRefusalTip(std::function<std::string(int, const Json&)> tipFor) {
  pending_->refusalTip = std::move(tipFor);
  return *this;
}

WebCall& WebCall::cancelWith(const base::Owner& owner) {
  pending_->canceller = owner;
  return *this;
}

WebCall& WebCall::grantedAfterCancel(std::function<void()> effect) {
  pending_->grantedAfterCancel = std::move(effect);
  return *this;
}

WebCall& WebCall::apply(InfoCallback effect) {
  pending_->apply = std::move(effect);
  return *this;
}

WebCall& WebCall::then(const base::Owner& owner, InfoCallback callback) {
  pending_->then = {owner, std::move(callback)};
  return *this;
}

WebCall& WebCall::refused(const base::Owner& owner, std::function<void(int, const Json&)> callback) {
  pending_->refused = {owner, std::move(callback)};
  return *this;
}

WebCall& WebCall::failed(const base::Owner& owner, std::function<void(int)> callback) {
  pending_->failed = {owner, std::move(callback)};
  return *this;
}

WebCall& WebCall::settled(const base::Owner& owner, std::function<void()> callback) {
  pending_->settled = {owner, std::move(callback)};
  return *this;
}

WebCall& WebCall::replied(const base::Owner& owner, std::function<void(const Json&)> callback) {
  pending_->replied = {owner, std::move(callback)};
  return *this;
}

void WebApi::signIn(const std::string& address, const std::string& token) {
  qv().http.setDefaultURL(address);
  qv().http.setDefaultParameter("token", token);
}

void WebApi::signOut() {
  // Requests are sent under session_, so renewing it parts the old session from the next one.
  // Clearing the parameters then removes the token that signIn set.
  session_.renewLifetime();
  qv().http.clearDefaultParameters();
}

WebCall WebApi::call(std::string_view command, const Json& param) {
  // A reply never comes inside this call, so the caller can still say what to do with it.
  auto pending = std::make_shared<WebCall::Pending>();
  qv().http.POST(
      session_, {{"cmd", command}, {"param", param}},
      [this, pending](const std::string& body) { finish(*pending, Json::decode(body), WebCall::kUnreadable); },
      [this, pending](int code, const std::string&) { finish(*pending, Json(), code); });
  return WebCall(pending);
}

// Unlike `call`, sends the fields as they are to the given address, without wrapping them in cmd
// and param; the outcome is handled the same way.
WebCall WebApi::post(const std::string& address, const Json& fields) {
  auto pending = std::make_shared<WebCall::Pending>();
  qv().http.POST_URL(
      session_, address, fields,
      [this, pending](const std::string& body) { finish(*pending, Json::decode(body), WebCall::kUnreadable); },
      [this, pending](int code, const std::string&) { finish(*pending, Json(), code); });
  return WebCall(pending);
}

// A failure to connect counts as a time-out too, so both codes can bring up the time-out tip.
bool WebApi::isTimeout(int code) { return code == kCouldNotConnect || code == kTimedOut; }

void WebApi::finish(WebCall::Pending& call, const Json& reply, int failureCode) {
  // A body that does not decode also gives a null reply, but with kUnreadable: it reaches `failed`
  // without a time-out tip, and its spinner is hidden even under keepingSpinnerOnFailure.
  const bool transportFailed = reply.isNull() && failureCode != WebCall::kUnreadable;
  bool tip = false;
  if (transportFailed && call.timeoutTip && isTimeout(failureCode)) {
    if (call.timeoutTip == TimeoutTip::always) {
      tip = true;
    } else if (call.timeoutShown) {
      tip = !*call.timeoutShown;
      *call.timeoutShown = tip;
    } else {
      tip = !std::exchange(timeoutShown_, true);
    }
  }
  // The spinner stays only if the transport failed, no tip is due and the call asked to keep it.
  // This comes before the cancellation check, since a cancelled call must take its spinner down
  // too.
  if (call.spinner && (!transportFailed || tip || !call.spinnerStaysOnFailure)) qv().loading.hide();
  // After a cancel none of the callbacks below run, not even `settled`. A grant has already taken
  // effect on the server, so its one remaining effect may still run here.
  if (call.canceller && !call.canceller->alive()) {
    if (call.grantedAfterCancel && !reply.isNull() && reply["ret"].asInt(-1) == 0) call.grantedAfterCancel();
    return;
  }
  call.settled();

  if (reply.isNull()) {
    if (tip) qv().tips.showTopTip(poker::text("HTTP", "TIMEOUT"));
    return call.failed(failureCode);
  }

  // A reply without `ret` reads as -1 and so counts as refused.
  if (const int ret = reply["ret"].asInt(-1); ret != 0) {
    const std::string tip = call.refusalTip ? call.refusalTip(ret, reply["info"]) : "";
    if (!tip.empty()) qv().tips.showTopTip(tip);
    call.refused(ret, reply["info"]);
  } else {
    // Has no owner, so it runs even when the one given to `then` is gone, and before `then`, which
    // can rely on its effect.
    if (call.apply) call.apply(reply["info"]);
    call.then(reply["info"]);
  }
  // Follows both a grant and a refusal with the whole reply; a failure has returned earlier.
  call.replied(reply);
}

}  // namespace app
