/*
 * Joins a scripted server and a client through a shared TcpLink. The server's calls queue steps
 * with a due time, and the client's poll() works through them from the front; what the client
 * sends goes straight to the link, without delay.
 */
#include "support/doubles/FakeTcp.h"

#include <utility>

#include "platform/Clock.h"

namespace support {

using State = platform::TcpConnection::State;

class TcpLink::ClientEnd final : public platform::TcpConnection {
 public:
  explicit ClientEnd(std::shared_ptr<TcpLink> link) : link_(std::move(link)) {}

  ~ClientEnd() override {
    link_->dropped_ = true;
    link_->onData = nullptr;
    // Taken out of the link before it is called, so it runs at most once.
    if (const auto onDropped = std::exchange(link_->onDropped, nullptr)) onDropped();
  }

  std::string poll() override {
    std::string bytes;
    const State before = state_;
    if (before == State::Failed || before == State::Closed) return bytes;
    auto& steps = link_->steps_;
    // A poll stops after a change of state. When accept() and write("hi") are both due, the first
    // poll connects and returns nothing, and the second returns "hi". Only the front step is
    // checked, so a step with a short delay still waits behind a slower one.
    for (; state_ == before && !steps.empty() && steps.front().due <= link_->clock_.now(); steps.pop_front()) {
      const Step& step = steps.front();
      if (before == State::Connecting) {
        state_ = step.state == State::Connected ? State::Connected : State::Failed;
        // Leaving by break skips the pop, so the step stays at the front for the next poll.
        if (!step.bytes.empty()) break;  // writing implies accepting; the bytes come with the next poll
      } else {
        // Bytes queued before a close arrive in the same poll as the close, if both are due.
        state_ = step.state == State::Connected ? State::Connected : State::Closed;
        bytes += step.bytes;
      }
    }
    return bytes;
  }

  State state() const override { return state_; }

  bool send(std::string_view bytes) override {
    if (state_ != State::Connected) return false;
    link_->received_ += bytes;
    if (link_->onData) link_->onData(bytes);
    return true;
  }

 private:
  std::shared_ptr<TcpLink> link_;
  State state_ = State::Connecting;
};

void TcpLink::accept(base::Seconds delay) { queue(State::Connected, delay); }
void TcpLink::refuse(base::Seconds delay) { queue(State::Failed, delay); }
void TcpLink::write(std::string_view bytes, base::Seconds delay) { queue(State::Connected, delay, bytes); }
void TcpLink::close(base::Seconds delay) { queue(State::Closed, delay); }

void TcpLink::queue(State state, base::Seconds delay, std::string_view bytes) {
  if (!dropped_) steps_.push_back({clock_.now() + delay, state, std::string(bytes)});
}

void FakeTcp::forgetReceived() {
  std::erase_if(links_, [](const auto& link) { return link->dropped_; });
  for (const auto& link : links_) link->received_.clear();
}

std::unique_ptr<platform::TcpConnection> FakeTcp::connect(const std::string& host, int port) {
  // A copy of the pointer, which keeps the link alive even if the far end's handler changes the
  // list.
  const auto link = links_.emplace_back(std::make_shared<TcpLink>(clock_, host, port));
  if (farEnd_) farEnd_(*link);
  return std::make_unique<TcpLink::ClientEnd>(link);
}

}  // namespace support
