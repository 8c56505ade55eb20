#pragma once

#include <map>
#include <optional>

#include "platform/Http.h"

namespace platform {
class Clock;
}

namespace support {

// An HTTP client in virtual time. It records each request and hands it to the far end; one that gets no answer
// times out, as on a real network.
class FakeHttp final : public platform::Http {
 public:
  struct Answer {
    platform::HttpResponse response;
    base::Seconds delay{};
  };
  // Gives nothing to stay silent, or to leave the answer to answer().
  using FarEnd = std::function<std::optional<Answer>(const platform::HttpRequest&)>;

  explicit FakeHttp(const platform::Clock& clock) : clock_(clock) {}

  void setFarEnd(FarEnd farEnd) { farEnd_ = std::move(farEnd); }
  // May change the far end's answer to each request, or silence it, as a network or a lying host would.
  std::function<void(const platform::HttpRequest&, std::optional<Answer>&)> tamper;
  // Answers requests()[index] with the next poll, if it still waits.
  void answer(std::size_t index, platform::HttpResponse response);
  void answerLast(platform::HttpResponse response) { answer(requests_.size() - 1, std::move(response)); }

  // Since the last forgetRequests().
  const std::vector<platform::HttpRequest>& requests() const { return requests_; }
  // Those that still wait are answered all the same.
  void forgetRequests();
  std::size_t pendingCount() const { return pending_.size(); }
  // Whether requests()[index] still waits for its answer.
  bool waits(std::size_t index) const { return pending_.contains(forgotten_ + index + 1); }

  Id send(platform::HttpRequest request, Completion completion) override;
  void cancel(Id id) override;
  void poll() override;

 private:
  struct Pending {
    Completion completion;
    decltype(platform::HttpRequest::onProgress) onProgress;
    base::Seconds due;
    platform::HttpResponse response;
    std::size_t sizeLimit;
  };

  void schedule(Id id, Answer answer);
  void deliver(Id id);

  const platform::Clock& clock_;
  FarEnd farEnd_;
  std::vector<platform::HttpRequest> requests_;  // a request's id is forgotten_ + its index + 1
  std::size_t forgotten_ = 0;
  std::map<Id, Pending> pending_;
};

}  // namespace support
