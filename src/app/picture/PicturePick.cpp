/*
 * Asks the device for a picture and passes its path on only after checking the file. `pickPicture`
 * builds one check for both uses and hands it to the asking function that fits the use. On a
 * desktop an avatar comes from a file dialog; the other requests go through the native bridge.
 * Each answer ends in `onPicked` or a tip.
 */
#include "app/picture/PicturePick.h"

#include <memory>

#include "app/Services.h"
#include "app/bridge/NativeBridge.h"
#include "platform/Files.h"
#include "platform/Opener.h"

namespace app {
namespace {

constexpr std::int64_t kLargestPicture = 512'000;
constexpr const char *kDialogTitle = "Choose Localtion", *kDialogFilter = "*.png";

void showTip(std::string_view section, std::string_view key) { qv().tips.showTopTip(poker::text(section, key)); }

// The dialog stays open for as long as the timer that watches it.
void askDesktop(const base::Owner& owner, NativeBridge::OutcomeCallback onAnswer) {
  const std::shared_ptr<platform::FileDialog> dialog = qv().ports.opener.chooseFile(kDialogTitle, kDialogFilter);
  const auto watch = std::make_shared<base::Lifetime>(owner);
  // The timer's callback holds the dialog and polls it until it has an answer. Ending `watch`
  // before `onAnswer` keeps a later tick from answering again.
  engine::every(*watch, 0s, [dialog, watch, onAnswer = std::move(onAnswer)] {
    const auto path = dialog->answer();
    if (!path) return;
    watch->endLifetime();
    onAnswer(true, *path);
  });
}

void askForAvatar(const base::Owner& owner, NativeBridge::OutcomeCallback onAnswer) {
  if (qv().native.kind() == platform::DeviceKind::Desktop) return askDesktop(owner, std::move(onAnswer));
  qv().native.pickImage(owner, std::move(onAnswer));
}

void askForScreenshot(const base::Owner& owner, NativeBridge::OutcomeCallback onAnswer) {
  // Without the storage permission this ask ends here: the permission is requested and `onAnswer`
  // is not called.
  if (qv().native.isAndroid() && !qv().native.mayReadStorage()) return qv().native.openReadSdPermission();
  qv().native.pickupPic(owner, std::move(onAnswer));
}

}  // namespace

void pickPicture(PictureUse use, const base::Owner& owner, std::function<void(const std::string&)> onPicked) {
  const std::string_view texts = use == PictureUse::avatar ? "USERINFO" : "FEEDBACK";
  const auto check = [texts, onPicked = std::move(onPicked)](bool picked, const std::string& result) {
    if (!picked && result == "nosdcard") return showTip("USERINFO", "IMAGE_NOTSDCARD");
    // A pick that failed and a file whose size can't be read both give no size, so they share one
    // tip.
    const auto size = picked ? qv().ports.files.sizeOf(result) : std::nullopt;
    if (!size) return showTip(texts, "NOFILE_EXIST");
    // The limit is inclusive: 512000 bytes pass, 512001 do not.
    if (*size > kLargestPicture) return showTip(texts, "MORESIZE_ERR");
    onPicked(result);
  };
  use == PictureUse::avatar ? askForAvatar(owner, check) : askForScreenshot(owner, check);
}

}  // namespace app
