/*
 * Keeps broadcasts in a queue and feeds them to one bar; playNext() hands itself over as the end
 * callback, so the lines follow each other until the queue is empty.
 */
#include "app/speaker/SpeakerManager.h"

#include "app/MyApp.h"
#include "app/Services.h"
#include "app/speaker/SpeakerInvitePop.h"
#include "app/speaker/SpeakerLayer.h"
#include "engine/Scene.h"

namespace app {
namespace {

constexpr int kZ = 100;
constexpr float kBarBelowTop = 22;

}  // namespace

bool SpeakerManager::isPlaying() const { return speakerLayer_ && speakerLayer_->isPlaying(); }

void SpeakerManager::showSpeaker() {
  engine::Scene* scene = qv().director.runningScene();
  // Repeated calls on one scene keep its bar; another scene gets a new one.
  if (!scene || (speakerLayer_ && speakerLayer_->parent() == scene)) return;
  const engine::Rect screen = engine::screen();
  speakerLayer_ = scene->add<SpeakerLayer>({.at = {screen.center().x, screen.top() - kBarBelowTop}, .z = kZ});
}

void SpeakerManager::showSpeaker(SpeakerLine line) {
  speakerQueue_.push_back(std::move(line));
  if (!qv().director.isChangingScene()) playNext();
}

void SpeakerManager::playNext() {
  if (isPlaying()) return;
  // The bar leads to a popup that needs an account.
  if (qv().app.name == kLoginScene) speakerQueue_.clear();
  // Comes before the check for an empty queue, so that the bar also goes after the last line.
  if (qv().app.isInRoom()) speakerLayer_.remove();
  if (speakerQueue_.empty()) return;
  showSpeaker();
  // With no scene to hold a bar, the line stays queued, as it is popped only after addContent()
  // has read it.
  if (!speakerLayer_) return;
  speakerLayer_->addContent(speakerQueue_.front(), [this] { playNext(); });
  speakerQueue_.pop_front();
}

void SpeakerManager::showSpeakerInvite(const base::Json& invitation) {
  engine::Scene* scene = qv().director.runningScene();
  if (!scene || qv().app.isInRoom() || speakerInvitePop_) return;
  const auto type = qv().app.name == kHallScene ? SpeakerInvitePop::HALLTYPE : SpeakerInvitePop::LOBBYTYPE;
  speakerInvitePop_ = engine::Ref<>(scene->add<SpeakerInvitePop>({.z = kZ}, type, invitation));
}

}  // namespace app
