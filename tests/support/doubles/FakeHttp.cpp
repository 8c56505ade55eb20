/*
 * Holds every sent request in a map by id, along with the response it will get and the time that
 * falls due. Sending, or a later answer(), only sets these two; callbacks run from poll(), once
 * the clock has reached the due time.
 */
#include "support/doubles/FakeHttp.h"

#include "base/Url.h"
#include "platform/Clock.h"

namespace support {

namespace HttpError = platform::HttpError;

FakeHttp::Id FakeHttp::send(platform::HttpRequest request, Completion completion) {
  const Id id = forgotten_ + requests_.size() + 1;
  // The entry starts out as a timeout, which stands unless schedule() replaces it.
  pending_[id] = {
      .completion = std::move(completion),
      .onProgress = std::exchange(request.onProgress, nullptr),
      .due = clock_.now() + request.timeout,
      .response = {.error = HttpError::kTimedOut, .errorMessage = "Timeout was reached"},
      .sizeLimit = request.sizeLimit,
  };
  // Recorded before the far end runs, so that a send from inside it gets the next id.
  requests_.push_back(request);
  if (!base::isWebUrl(request.url)) {
    schedule(id, {{.error = HttpError::kUnsupportedProtocol, .errorMessage = "Unsupported protocol"}});
  } else {
    auto answer = farEnd_ ? farEnd_(request) : std::nullopt;
    if (tamper) tamper(request, answer);
    if (answer) schedule(id, std::move(*answer));
  }
  return id;
}

void FakeHttp::answer(std::size_t index, platform::HttpResponse response) {
  schedule(forgotten_ + index + 1, {std::move(response)});
}

void FakeHttp::forgetRequests() {
  forgotten_ += requests_.size();
  requests_.clear();
}

void FakeHttp::schedule(Id id, Answer answer) {
  const auto found = pending_.find(id);
  const auto due = clock_.now() + answer.delay;
  // An answer can only bring the due time forward or keep it: with a timeout of 10 s, a delay of
  // 15 s is ignored and the request still times out at 10.
  if (found == pending_.end() || due > found->second.due) return;
  if (answer.response.body.size() > found->second.sizeLimit) {
    answer.response = {.error = HttpError::kTooLarge, .errorMessage = "Maximum file size exceeded"};
  }
  found->second.due = due;
  found->second.response = std::move(answer.response);
}

void FakeHttp::cancel(Id id) { pending_.extract(id); }

void FakeHttp::poll() {
  // Requests sent by callbacks during this poll have higher ids and wait for the next one.
  const Id last = forgotten_ + requests_.size();
  for (auto next = pending_.begin(); next != pending_.end() && next->first <= last;) {
    const Id id = next->first;
    if (next->second.due <= clock_.now()) deliver(id);
    // Callbacks may add or cancel entries, so the next one is looked up by id, not reached through
    // an old iterator.
    next = pending_.upper_bound(id);
  }
}

void FakeHttp::deliver(Id id) {
  const auto size = std::ssize(pending_.at(id).response.body);
  if (const auto onProgress = std::exchange(pending_.at(id).onProgress, nullptr); onProgress && size > 0) {
    onProgress(size, size);
  }
  // The progress callback may have cancelled the request, which leaves nothing to extract. Taking
  // the entry out first means that the request no longer counts as waiting while its completion
  // runs.
  const auto entry = pending_.extract(id);
  if (entry && entry.mapped().completion) entry.mapped().completion(std::move(entry.mapped().response));
}

}  // namespace support
