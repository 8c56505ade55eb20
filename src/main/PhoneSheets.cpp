/*
 * Draws the phone's purchase and sharing sheets over the running scene and hands back a yes or a
 * no. Both public functions go through showOnTop, which picks the words for the market and adds
 * the right sheet to the scene. Sheet builds the shade, panel, buttons and tap handling that the
 * two kinds share, and each subclass adds its own text to the panel. The taps that end a sheet all
 * lead to close, which answers at most once.
 */
#include "main/PhoneSheets.h"

#include <algorithm>
#include <memory>

#include "core/TouchHelper.h"
#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "ui/Layers.h"
#include "ui/Res.h"

namespace parlor {
namespace {

using engine::Color, engine::Label, engine::LabelStyle, engine::Node, engine::Size, engine::Vec2;
namespace anchors = engine::anchors;

// wordingOf fills these by position, so a change of order here needs the same change in each
// language. They point at string literals and need no owner.
struct Wording {
  const char *title, *account, *buy, *cancel, *share, *copy;
};

// The phone speaks its owner's language, which is the market's.
Wording wordingOf(std::string_view market) {
  if (market == "th") {
    return {"ยืนยันการซื้อ", "ชำระด้วยบัญชีร้านค้าของโทรศัพท์เครื่องนี้", "ซื้อ", "ยกเลิก", "แชร์", "คัดลอก"};
  }
  if (market == "id") {
    return {"Konfirmasi pembelian", "Dibayar dengan akun toko di ponsel ini", "Beli", "Batal", "Bagikan", "Salin"};
  }
  if (market == "cn") return {"确认购买", "使用本机商店账户付款", "购买", "取消", "分享", "复制"};
  // English serves "en" and also any market not named above.
  return {"Confirm your purchase", "Paid with this phone's store account", "Buy", "Cancel", "Share", "Copy"};
}

constexpr Color kSheet = Color::hex(0xFAFAFA), kInk = Color::hex(0x202124), kQuiet = Color::hex(0x5F6368),
                kGreen = Color::hex(0x01875F), kHandle = Color::hex(0xDADCE0);
constexpr Size kSheetSize{760, 320}, kButtonSize{660, 76}, kHandleSize{64, 6};
// Heights are measured from the panel's bottom edge and have to stay within its 320.
constexpr float kTitleY = 262, kProductY = 208, kAccountY = 170, kButtonY = 100, kCancelY = 34, kHandleY = 304;
// The text's lower limit is 100 + 38 + 8 = 146, just above the button, which leaves 222 - 146 = 76
// for its height.
constexpr float kSharedTextTop = 222, kSharedTextBottom = kButtonY + kButtonSize.height / 2 + 8, kSharedTextWidth = 660;

// A sheet along the bottom of the screen over a shade, with its title, its green button and the cancel below it;
// it closes once, with the green button's answer or with none.
class Sheet : public Node {
 public:
  // Its parts are named "<kind>.shade", "<kind>.action" and "<kind>.cancel".
  Sheet(std::string_view kind, const char* title, const char* action, const char* cancel,
        std::function<void(bool acts)> answer)
      : Node(engine::screen().size), answer_(std::move(answer)) {
    const auto named = [kind](std::string_view part) { return std::string(kind) + "." + std::string(part); };
    add<engine::NineSlice>({.at = center(), .name = named("shade")}, Res::Common_half_tran, size());
    // The sheet is as large as the screen, so a tap anywhere outside the panel lands here and
    // cancels.
    poker::TouchHelper::onClick(*this, [this] { close(false); }).enableTouch();

    panel_ = &add<engine::ColorLayer>({.at = {center().x, 0}, .anchor = anchors::kBottom, .name = named("panel")},
                                      kSheet, kSheetSize);
    // The empty handler makes the panel take its own taps; otherwise a tap between the buttons
    // would reach the sheet behind and cancel it.
    poker::TouchHelper::onClick(*panel_, [] {}).enableTouch();
    panel_->add<engine::ColorLayer>({.at = {middle(), kHandleY}, .anchor = anchors::kCenter}, kHandle, kHandleSize);
    panel_->add<Label>({.at = {middle(), kTitleY}, .name = named("title")}, title,
                       LabelStyle{.size = 30, .color = kInk, .bold = true, .maxWidth = kButtonSize.width});

    auto& button = panel_->add<engine::ColorLayer>(
        {.at = {middle(), kButtonY}, .anchor = anchors::kCenter, .name = named("action")}, kGreen, kButtonSize);
    button.add<Label>({.at = button.center()}, action, LabelStyle{.size = 28, .bold = true});
    poker::TouchHelper::onClick(button, [this] { close(true); }).enableTouch();

    auto& cancelling = panel_->add<Label>({.at = {middle(), kCancelY}, .name = named("cancel")}, cancel,
                                          LabelStyle{.size = 24, .color = kGreen, .bold = true});
    poker::TouchHelper::onClick(cancelling, [this] { close(false); }).enableTouch();
  }

 protected:
  // The base constructor has set panel_ by the time a subclass's constructor adds its labels.
  Node& panel() { return *panel_; }
  static constexpr float middle() { return kSheetSize.width / 2; }

 private:
  void close(bool acts) {
    // An empty answer_ means that the sheet has already closed, so a second tap does nothing.
    if (!answer_) return;
    // Moved into a local because removeFromParent may destroy this sheet and its members. For the
    // same reason nothing after that call may touch the object; the answer runs last, with the
    // sheet already off the scene.
    const auto answer = std::exchange(answer_, nullptr);
    removeFromParent();
    answer(acts);
  }

  Node* panel_ = nullptr;
  std::function<void(bool)> answer_;
};

// Adds the product, shown by its id, and the line about the paying account between the title and
// the button.
class PurchaseSheet : public Sheet {
 public:
  PurchaseSheet(const Wording& words, const platform::StoreSheet& sheet, std::function<void(bool)> answer)
      : Sheet("store", words.title, words.buy, words.cancel, std::move(answer)) {
    panel().add<Label>({.at = {middle(), kProductY}, .name = "store.product"}, sheet.productId,
                       LabelStyle{.size = 26, .color = kInk});
    panel().add<Label>({.at = {middle(), kAccountY}}, words.account, LabelStyle{.size = 20, .color = kQuiet});
  }
};

// Headed by the title that the app gives, or the phone's own word.
class SharingSheet : public Sheet {
 public:
  SharingSheet(const Wording& words, const platform::ShareSheet& sheet, std::function<void(bool)> answer)
      : Sheet("share", sheet.title.empty() ? words.share : sheet.title.c_str(), words.copy, words.cancel,
              std::move(answer)) {
    // Anchored at its top edge, so a text of any length starts at the same height and is scaled
    // towards that edge. One 152 high gets a scale of 76 / 152 = 0.5.
    auto& text = panel().add<Label>({.at = {middle(), kSharedTextTop}, .anchor = anchors::kTop, .name = "share.text"},
                                    sheet.text, LabelStyle{.size = 20, .color = kQuiet, .wrapWidth = kSharedTextWidth});
    // A long text shrinks to stay above the button.
    text.setScale(std::min(1.0f, (kSharedTextTop - kSharedTextBottom) / text.height()));
  }
};

// Kind is the class to show. The parameter Sheet is the platform's data for it and hides the class
// Sheet inside this function.
template <typename Kind, typename Sheet>
void showOnTop(std::string_view market, const Sheet& sheet, std::function<void(bool)> answer, const char* name) {
  engine::Scene* scene = engine::services().director.runningScene();
  // With no scene to draw on, the request counts as cancelled at once, so the caller still gets
  // its answer.
  if (!scene) return answer(false);
  auto& shown = scene->add<Kind>({.z = ui::layers::kSystem, .name = name}, wordingOf(market), sheet, std::move(answer));
  // The sheet still owes an answer, so it must not vanish with the scene that it was opened over.
  shown.setOutlivesScene(true);
}

}  // namespace

void showStoreSheet(std::string_view market, const platform::StoreSheet& sheet, std::function<void(bool buys)> answer) {
  showOnTop<PurchaseSheet>(market, sheet, std::move(answer), "store.sheet");
}

void showShareSheet(std::string_view market, const platform::ShareSheet& sheet, std::function<void()> copy) {
  showOnTop<SharingSheet>(
      market, sheet,
      [copy = std::move(copy)](bool copies) {
        // Cancelling and having no scene both arrive as false, and the caller hears of neither.
        if (copies) copy();
      },
      "share.sheet");
}

}  // namespace parlor
