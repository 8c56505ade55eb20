/*
 * Covers the running scene with a purchase sheet and reports through one callback whether the
 * person buys. showStoreSheet() picks the words for the market and hands the callback to the new
 * node, whose buy button, cancel text and shade each end in close(). There the stored callback is
 * emptied before it is called, so the answer comes at most once. With no running scene the answer
 * is no, given before the call returns.
 */
#include "main/StoreSheet.h"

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

// Points at string literals, so a copy stays valid for the whole run.
struct Wording {
  const char *title, *account, *buy, *cancel;
};

// The phone speaks its owner's language, which is the market's.
Wording wordingOf(std::string_view market) {
  if (market == "th") return {"ยืนยันการซื้อ", "ชำระด้วยบัญชีร้านค้าของโทรศัพท์เครื่องนี้", "ซื้อ", "ยกเลิก"};
  if (market == "id") return {"Konfirmasi pembelian", "Dibayar dengan akun toko di ponsel ini", "Beli", "Batal"};
  if (market == "cn") return {"确认购买", "使用本机商店账户付款", "购买", "取消"};
  // An unknown or empty market gets English.
  return {"Confirm your purchase", "Paid with this phone's store account", "Buy", "Cancel"};
}

constexpr Color kSheet = Color::hex(0xFAFAFA), kInk = Color::hex(0x202124), kQuiet = Color::hex(0x5F6368),
                kGreen = Color::hex(0x01875F), kHandle = Color::hex(0xDADCE0);
constexpr Size kSheetSize{760, 320}, kBuySize{660, 76}, kHandleSize{64, 6};
// Heights above the panel's bottom edge. The buy button is 76 tall and centred on 100, so it
// covers 62 to 138 and stays clear of the account line at 170.
constexpr float kTitleY = 262, kProductY = 208, kAccountY = 170, kBuyY = 100, kCancelY = 34, kHandleY = 304;

class Sheet : public Node {
 public:
  Sheet(const Wording& words, const platform::StoreSheet& sheet, std::function<void(bool)> answer)
      : Node(engine::screen().size), answer_(std::move(answer)) {
    add<engine::NineSlice>({.at = center(), .name = "store.shade"}, Res::Common_half_tran, size());
    poker::TouchHelper::onClick(*this, [this] { close(false); }).enableTouch();

    auto& panel = add<engine::ColorLayer>({.at = {center().x, 0}, .anchor = anchors::kBottom, .name = "store.panel"},
                                          kSheet, kSheetSize);
    // The empty handler gives the panel taps of its own, so that one between the buttons does not
    // count as a tap beside the sheet and cancel.
    poker::TouchHelper::onClick(panel, [] {}).enableTouch();
    const float middle = kSheetSize.width / 2;
    panel.add<engine::ColorLayer>({.at = {middle, kHandleY}, .anchor = anchors::kCenter}, kHandle, kHandleSize);
    panel.add<Label>({.at = {middle, kTitleY}}, words.title, LabelStyle{.size = 30, .color = kInk, .bold = true});
    panel.add<Label>({.at = {middle, kProductY}, .name = "store.product"}, sheet.productId,
                     LabelStyle{.size = 26, .color = kInk});
    panel.add<Label>({.at = {middle, kAccountY}}, words.account, LabelStyle{.size = 20, .color = kQuiet});

    auto& buy = panel.add<engine::ColorLayer>({.at = {middle, kBuyY}, .anchor = anchors::kCenter, .name = "store.buy"},
                                              kGreen, kBuySize);
    buy.add<Label>({.at = buy.center()}, words.buy, LabelStyle{.size = 28, .bold = true});
    poker::TouchHelper::onClick(buy, [this] { close(true); }).enableTouch();

    auto& cancel = panel.add<Label>({.at = {middle, kCancelY}, .name = "store.cancel"}, words.cancel,
                                    LabelStyle{.size = 24, .color = kGreen, .bold = true});
    poker::TouchHelper::onClick(cancel, [this] { close(false); }).enableTouch();
  }

 private:
  void close(bool buys) {
    if (!answer_) return;
    // Removal from the parent may destroy this node and answer_ with it, so the callback moves to
    // a local first and no member is touched after that.
    const auto answer = std::exchange(answer_, nullptr);
    removeFromParent();
    answer(buys);
  }

  std::function<void(bool)> answer_;
};

}  // namespace

void showStoreSheet(std::string_view market, const platform::StoreSheet& sheet, std::function<void(bool buys)> answer) {
  engine::Scene* scene = engine::services().director.runningScene();
  if (!scene) return answer(false);
  auto& shown =
      scene->add<Sheet>({.z = ui::layers::kSystem, .name = "store.sheet"}, wordingOf(market), sheet, std::move(answer));
  // Only close() gives the answer, so a sheet that went away with its scene would leave the caller
  // waiting.
  shown.setOutlivesScene(true);
}

}  // namespace parlor
