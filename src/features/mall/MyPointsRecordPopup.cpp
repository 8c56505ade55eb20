/*
 * Asks for one page of a mall's exchange log at a time and turns each record of the reply into a
 * row of name, status and time.
 */
#include "features/mall/MyPointsRecordPopup.h"

#include "app/Services.h"
#include "features/mall/Paging.h"

namespace mall {
namespace {

// A page whose reply lacks its rows counts as failed.
constexpr app::PageRules kRules{.rows = "list"};

using base::Json;

// The arrow's x is this offset's x negated: a bubble placed 300 to the left of the button has its
// arrow 300 to the right, back at the button.
constexpr ui::Vec2 kFromButton{-300, -230};
// By `status`.
constexpr std::array<std::string_view, 4> kStatusKeys{"STATUS1", "STATUS2", "STATUS3", "STATUS1"};

std::string text(std::string_view key) { return poker::text("POINTSMALL", key); }

// Gives an empty text outside 0 to 3. A record without a status is read as -1 and so ends here
// too, rather than passing for status 0.
std::string statusText(int status) {
  return status >= 0 && status < std::ssize(kStatusKeys) ? text(kStatusKeys[status]) : "";
}

}  // namespace

MyPointsRecordPopup::MyPointsRecordPopup(std::string_view method, ui::Vec2 button)
    : RecordBubble({.name = "MyPointsRecordPopup",
                    .offset = button + kFromButton,
                    .arrowX = -kFromButton.x,
                    .headings = {text("CHANGE_GIFT"), text("STATUS"), text("CHANGE_TIME")},
                    .emptyText = text("NO_CHANGE_RECORD"),
                    .lastPage = kLastPage}),
      method_(method) {}

void MyPointsRecordPopup::requestPage(int page, const base::Owner& owner) {
  auto call = qv().web.call("Pointshop-myExchangeLog", {{"page", page}, {"method", method_}});
  app::fillPage(
      call.withSpinner(app::Spinner::plain, position() - engine::screen().center()), owner, list(), page, kRules,
      [this](const Json& rows, const Json&) {
        for (const Json& record : rows.items()) {
          addRecord({record["name"].asString(), statusText(record["status"].asInt(-1)), record["time"].asString()});
        }
      });
}

}  // namespace mall
