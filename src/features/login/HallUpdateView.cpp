/*
 * Runs one patch download at a time and mirrors its stages in the shared progress bar and a status
 * label. The listener's calls lead from showProgress through say to onUpdateEnd, and exitUpdate
 * clears up and runs the callback.
 */
#include "features/login/HallUpdateView.h"

#include "app/MyApp.h"
#include "app/Services.h"

namespace login {
namespace {

using update::PatchOutcome;

constexpr engine::Vec2 kLabelOffset{266, -308};  // from the middle of the screen
constexpr engine::LabelStyle kLabelStyle{
    .size = 25, .color = {245, 237, 223}, .maxWidth = 420, .shadow = engine::TextShadow{.color = {106, 57, 6}}};

}  // namespace

void HallUpdateView::startUpdate(std::function<void()> callback, const std::string& hotfix,
                                 const std::string& version) {
  // The callback is replaced even while a download is running, so the latest caller is the one
  // told of its end.
  callback_ = std::move(callback);
  if (download_) return;
  setVisible(true);
  download_.emplace(qv().update, hotfix, version,
                    update::PatchDownload::Listener{
                        .onAccepted = [this] { showProgress(); },
                        .onProgress = [](double percent) { qv().loginProgress.setPercent(percent); },
                        .onInstalling = [this] { say("UPDATE_UNZIP"); },
                        .onEnd = [this](PatchOutcome outcome) { onUpdateEnd(outcome); },
                    });
}

void HallUpdateView::showProgress() {
  qv().loginProgress.show(/*isSwallowTouches=*/true);
  qv().loginProgress.setPercent(0);
  txtprogress_ = add<engine::Label>({.at = engine::screen().center() + kLabelOffset, .name = "login.updateStatus"}, "",
                                    kLabelStyle);
  say("UPDATING");
}

void HallUpdateView::say(std::string_view key) {
  // The label exists only once the download has been accepted, and a pass may end before that.
  if (txtprogress_) txtprogress_->setText(poker::text("COMMON", key));
}

void HallUpdateView::onUpdateEnd(PatchOutcome outcome) {
  if (outcome == PatchOutcome::Installed || outcome == PatchOutcome::UpToDate) {
    say("UPDATED");
    qv().loginProgress.setPercent(100);
  }
  // Leaving is put off because this runs inside a call from download_, which exitUpdate destroys.
  engine::after(*this, 0s, [this, outcome] { exitUpdate(outcome); });
}

void HallUpdateView::exitUpdate(PatchOutcome outcome) {
  download_.reset();
  qv().loginProgress.hide();
  txtprogress_.remove();
  setVisible(false);
  if (outcome == PatchOutcome::Installed) qv().app.reloadResources();
  // The member is emptied before the call, so the callback may start another update. It must not
  // be empty, as calling an empty std::function throws.
  std::exchange(callback_, {})();
}

}  // namespace login
