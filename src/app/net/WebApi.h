#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "base/Lifetime.h"
#include "engine/Geometry.h"

namespace app {

// The most rows of one reply's list that a screen reads: the servers list at most a few dozen records or friends, and
// rows beyond these are left unread, so that no reply, whatever it lists, makes a screen build more of them.
inline constexpr std::size_t kMostRows = 500;
// The first `most` items of a list; what is no list stays as it is.
base::Json firstRows(const base::Json& rows, std::size_t most = kMostRows);

enum class Spinner { plain, blocking };
// `once` shows one tip for calls that time out together.
enum class TimeoutTip { always, once };

// One screen's memory of its time-out tip. Each request that names it clears it; a time-out that finds it clear shows
// the tip and sets it, one that finds it set only clears it, so requests that time out together give one tip.
class TimeoutFlag {
 public:
  // Whether the last time-out of these requests showed the tip.
  bool isSet() const { return *shown_; }

 private:
  friend class WebCall;
  friend class WebApi;
  std::shared_ptr<bool> shown_ = std::make_shared<bool>(false);
};

// A call that is on its way. Its end runs, in this order: the spinner hides, `settled`, then `apply` and `then` on
// success, `refused` on any other `ret`, or `failed`. Whatever names an owner runs only while that owner lives.
class WebCall {
 public:
  using InfoCallback = std::function<void(const base::Json& info)>;
  // What `failed` gets for a reply that is no JSON; else it gets the transport's code or the HTTP status.
  static constexpr int kUnreadable = -1;

  // The offset counts from the screen's centre.
  WebCall& withSpinner(Spinner spinner = Spinner::plain, engine::Vec2 offset = {});
  WebCall& withTimeoutTip(TimeoutTip tip = TimeoutTip::always);
  WebCall& withTimeoutTip(const TimeoutFlag& flag);
  // A transport failure leaves the spinner to its own time limit, unless it shows the time-out tip.
  WebCall& keepingSpinnerOnFailure();
  // Shows the tip for a `ret` other than 0, unless it is empty, even when the screen has closed.
  WebCall& withRefusalTip(std::function<std::string(int ret, const base::Json& info)> tipFor);
  // Drops the whole reply, `apply` included, once the owner has gone.
  WebCall& cancelWith(const base::Owner& owner);
  // What a success still owes the player's record when `cancelWith` has dropped its reply.
  WebCall& grantedAfterCancel(std::function<void()> effect);

  // The effect on the player's record, which happens even when the screen has closed. It must not touch a view.
  WebCall& apply(InfoCallback effect);
  WebCall& then(const base::Owner& owner, InfoCallback callback);
  // A missing `ret` is -1.
  WebCall& refused(const base::Owner& owner, std::function<void(int ret, const base::Json& info)> callback);
  WebCall& failed(const base::Owner& owner, std::function<void(int code)> callback);
  // Whatever the outcome: the place to unlock a button.
  WebCall& settled(const base::Owner& owner, std::function<void()> callback);
  // The whole reply whatever its `ret`, for the few that carry more than `ret` and `info`.
  WebCall& replied(const base::Owner& owner, std::function<void(const base::Json& reply)> callback);

 private:
  friend class WebApi;
  struct Pending;
  explicit WebCall(std::shared_ptr<Pending> pending) : pending_(std::move(pending)) {}

  std::shared_ptr<Pending> pending_;
};

// The web API (qv().web):
//   qv().web.call("Task-reward", {{"tid", id}}).withSpinner().apply(...).then(*this, ...);
class WebApi {
 public:
  void signIn(const std::string& address, const std::string& token);
  // Forgets the token, and drops the replies that are still on their way to the player who has left.
  void signOut();

  WebCall call(std::string_view command, const base::Json& param = base::Json::object());
  // A form of its own to an address of its own, without the API's fields, answered like a command.
  WebCall post(const std::string& address, const base::Json& fields);

  // Whether a failure's code means that the server was not reached in time.
  static bool isTimeout(int code);

 private:
  friend class WebCall;
  void finish(WebCall::Pending& call, const base::Json& reply, int failureCode);

  base::Lifetime session_;
  bool timeoutShown_ = false;
};

}  // namespace app
