/*
 * Builds the address form from a table of lines, loads the stored address when shown and turns the
 * inputs back into one Json of fields on OK. kLines drives all three steps: inputs_[i] belongs to
 * kLines[i], so the table's order is the order on screen, and its field names serve both the reply
 * and the result. The address itself has its own field below the lines.
 */
#include "features/mall/prize/AddressPopup.h"

#include <array>

#include "app/Services.h"
#include "app/net/WebApi.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "features/mall/prize/AddressField.h"
#include "ui/InputField.h"

namespace mall {
namespace {

using base::Json;

// The field names the entry in the server's reply and in the callback's fields; the two keys pick
// texts from the POINTSMALL section.
struct Line {
  const char* field;
  std::string_view captionKey, hintKey;
  bool required;
};

constexpr std::array<Line, 4> kLines{{{"name", "NAME", "NAMETIP", true},
                                      {"msisdn", "PHONE", "PHONETIP", true},
                                      {"email", "EMAIL", "MAILTIP", false},
                                      {"zipcode", "ZIP_CODE", "ZIP_CODE_TIP", true}}};
constexpr std::size_t kLongestInput = 120;

constexpr float kCaptionX = -256, kInputX = 84, kFirstLineY = 176, kLinePitch = 70, kAddressY = -123;
constexpr ui::Size kInputSize{640, 58}, kAddressSize{640, 96};
constexpr engine::LabelStyle kCaptionStyle{.size = 26, .color = ui::palette::kBody, .bold = true, .maxWidth = 160};

}  // namespace

AddressPopup::AddressPopup(Callback callBack)
    : Dialog(ui::kLargeFrame.withFlowers(false), Res::input_address_title, {.name = "AddressPopup", .modal = false}),
      callBack_(std::move(callBack)),
      address_(add<AddressField>({.at = {kInputX, kAddressY}}, kAddressSize, kLongestInput)) {
  for (const Line& line : kLines) {
    // Read before push_back, the count of inputs made so far puts the lines at y 176, 106, 36 and
    // -34, above the address at -123.
    const float y = kFirstLineY - kLinePitch * inputs_.size();
    addCaption(line.captionKey, y);
    inputs_.push_back(&add<ui::InputField>(
        {.at = {kInputX, y}, .name = base::fill("address.%s", line.field)},
        {.size = kInputSize, .placeHolder = poker::text("POINTSMALL", line.hintKey), .maxLength = kLongestInput}));
  }
  addCaption("ADDRESS", kAddressY);
  addBottomButton(Slot::Middle, "address.ok", Res::Common_btn_green_big, poker::text("COMMON", "OK"),
                  [this] { onOk(); });
}

void AddressPopup::addCaption(std::string_view key, float y) {
  add<ui::Label>({.at = {kCaptionX, y}, .anchor = ui::anchors::kRight}, poker::text("POINTSMALL", key), kCaptionStyle);
}

void AddressPopup::requestMyAddress() {
  qv().web.call("Pointshop-myAddress").withSpinner().withTimeoutTip().then(*this, [this](const Json& info) {
    fill(info);
  });
}

void AddressPopup::fill(const Json& stored) {
  for (std::size_t i = 0; i < kLines.size(); ++i) {
    // A field that yields no text leaves its input as it is.
    if (const auto text = stored[kLines[i].field].toString()) inputs_[i]->setText(*text);
  }
  if (const auto text = stored["address"].toString()) address_.setAddress(*text);
  // A reply with a name counts as a stored address, so the title asks to confirm it rather than to
  // enter one.
  if (stored.has("name")) title().setPicture(Res::comfirm_address_title);
}

void AddressPopup::onOk() {
  hide();  // first, since closing takes the spinner of the callback's request away
  if (!callBack_ || address_.address().empty()) return;
  Json fields;
  for (std::size_t i = 0; i < kLines.size(); ++i) {
    const std::string& text = inputs_[i]->getText();
    if (text.empty() && kLines[i].required) return;
    // The email is the one line that may stay empty; it is then handed over as an empty string.
    fields.set(kLines[i].field, text);
  }
  callBack_(fields.set("address", address_.address()));
}

}  // namespace mall
