/*
 * Lists players to befriend, either recommended by the server or found by id. Both requests end in
 * onReply, which chooses between the list and the notice for an empty result;
 * updateRecommendFriendList then builds the rows with their add buttons. Typed text passes through
 * idIn after editing, so the field is reduced to an id before the search reads it.
 */
#include "features/social/AddFriendPage.h"

#include <ranges>

#include "app/Const.h"
#include "app/FriendUtil.h"
#include "app/Services.h"
#include "app/net/WebApi.h"
#include "base/Text.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "features/social/FriendRow.h"
#include "ui/EditBox.h"
#include "ui/Palette.h"
#include "ui/Res.h"
#include "ui/UIButton.h"
#include "ui/UIListView.h"

namespace social {
namespace {

using base::Json;
using ui::Vec2;

constexpr FriendRowLook kLook{.nameLength = 12, .nameSize = 22, .chipsAndFollow = true};
// The field takes more than an id can hold, so that an id pasted with words around it can still be
// picked out.
constexpr std::size_t kLongestTyped = 50, kLongestId = 10;  // FRIEND_SEARCH_MID_NUM

constexpr ui::Size kListSize{900, 350}, kFieldSize{520, 60}, kAddButton{150, 60};
constexpr Vec2 kListAt{0, -20}, kFieldAt{-450, -246}, kSearchAt{210, -246}, kRefreshAt{410, -246};
// The text starts 20 inside the field's picture and is 40 narrower, 480 in all. The picture is
// shifted by 240 to make up for it, which puts its centre at -190, the middle of the 520 that
// begin at -450.
constexpr float kFieldInset = 20;

std::string text(std::string_view key) { return poker::text("FRIEND", key); }

void tip(std::string_view key) { qv().tips.showTopTip(text(key)); }

}  // namespace

AddFriendPage::AddFriendPage(ui::Panel& popup)
    : popup_(popup),
      list_(add<ui::UIListView>({.at = kListAt, .name = "finder.list"}, kListSize)),
      empty_(add<ui::Label>({.at = kListAt, .name = "finder.empty", .visible = false}, text("NO_RECOMMEND_FRIEND"),
                            engine::LabelStyle{.size = 28, .color = ui::palette::kMuted})),
      field_(add<ui::EditBox>({.at = kFieldAt + Vec2{kFieldInset, 0}, .name = "finder.field"},
                              {.size = {kFieldSize.width - 2 * kFieldInset, kFieldSize.height},
                               .placeHolder = text("INPUT_FRIENDID"),
                               .maxLength = kLongestTyped,
                               .image = Res::Friend_input_bg_1,
                               .imageOffset = {kFieldSize.width / 2 - kFieldInset, 0},
                               .callback = [this](const std::string& typed) { onEdited(typed); }})) {
  add<ui::UIButton>({.at = kSearchAt, .name = "finder.search"},
                    {.normal = Res::friend_pop_search, .callback = [this] { onSearchBtnClicked(); }});
  add<ui::UIButton>({.at = kRefreshAt, .name = "finder.refresh"},
                    {.normal = Res::friend_pop_refresh, .callback = [this] { onChangeFriendBtnClicked(); }});
}

void AddFriendPage::show() {
  list_.removeAllItems();
  onChangeFriendBtnClicked();
}

void AddFriendPage::onChangeFriendBtnClicked() {
  qv().web.call("Friend-recommendList")
      .withSpinner()
      .withTimeoutTip(timeouts_)
      .keepingSpinnerOnFailure()
      .replied(*this, [this](const Json& reply) { onReply(reply, false); });
}

std::optional<std::string> AddFriendPage::idIn(std::string_view typed) {
  // Blank text is told apart from text without digits: onEdited accepts the first silently and
  // rejects the second with a tip.
  if (base::trim(typed).empty()) return "";
  const auto first = typed.find_first_of("0123456789");
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view digits = typed.substr(first);
  // When the digits run to the end, the search gives npos and substr keeps them all. "ID: 00123 x"
  // yields "00123" here and "123" in the end.
  digits = digits.substr(0, digits.find_first_not_of("0123456789"));
  const auto significant = digits.find_first_not_of('0');
  // A run of nothing but zeros becomes "0", not the empty text that stands for a blank field.
  return std::string(significant == std::string_view::npos ? "0" : digits.substr(significant));
}

void AddFriendPage::onEdited(const std::string& typed) {
  const auto id = idIn(typed);
  if (!id) {
    tip("INPUTERROR_IDFORMAT");
    field_.setText("");
  } else if (id->size() > kLongestId) {
    qv().tips.showTopTip(base::fill(text("INPUTERROR_LENGTHERROR"), kLongestId));
    // Too long an id is cut and not wiped: of 12 digits the first 10 stay.
    field_.setText(id->substr(0, kLongestId));
  } else {
    field_.setText(*id);
  }
}

void AddFriendPage::onSearchBtnClicked() {
  const std::string id(base::trim(field_.getText()));
  if (id.empty()) return tip("NO_MID_ERROR");
  // Stays set from the first search on, which affects how later empty replies are worded.
  searched_ = true;
  field_.setText("");
  qv().web.call("Friend-search", {{"fid", id}})
      .withSpinner()
      .withTimeoutTip(timeouts_)
      .keepingSpinnerOnFailure()
      .replied(*this, [this](const Json& reply) { onReply(reply, true); });
}

void AddFriendPage::onReply(const Json& reply, bool search) {
  // A missing "ret" counts as -1 and so as a failure. Failures leave the list and the notice
  // untouched.
  if (!reply.isObject() || reply["ret"].asInt(-1) != 0) return;
  const Json& info = reply["info"];
  if (info.isNull()) {
    // Before any search the notice keeps its wording about recommendations. After one, a null
    // result of either request gives the wording for an unknown id.
    if (search || searched_) empty_.setText(text("FRIEND_MID_ERROR"));
    empty_.setVisible(true);
    list_.setVisible(false);
    return;
  }
  empty_.setVisible(false);
  list_.setVisible(true);
  // A search finds a single player, who is wrapped in an array so that both replies are drawn by
  // the same code.
  updateRecommendFriendList(search ? Json::Array{info} : info);
}

void AddFriendPage::updateRecommendFriendList(const Json& rows) {
  list_.removeAllItems();
  // A first row that is an empty object also means that there is nobody to show.
  if (rows.items().empty() || !rows.items().front().isObject() || rows.items().front().empty()) {
    list_.setVisible(false);
    empty_.setVisible(true);
    return;
  }
  for (const Json& row : rows.items() | std::views::take(app::kMostRows)) {
    ui::Node& line = addFriendRow(popup_, list_, row, kLook);
    auto& button = line.add<ui::UIButton>({.at = {kFriendRowControlsX, 0}, .name = "finder.add"},
                                          {.normal = Res::Common_btn_green_2,
                                           .disable = Res::Common_btn_gray_big,
                                           .size = kAddButton,
                                           .text = text("ADD_FRIEND"),
                                           .textSize = 24});
    // The id is copied out, since the press comes long after the reply has been handled. The
    // button goes grey first, so one row sends one request.
    button.setParam([&button, uid = row["uid"].toInt()] {
      button.setButtonEnabled(false);
      // A row without an id asks for nobody.
      if (uid) app::FriendUtil::onAddFriendBtnClicked(*uid);
    });
  }
}

}  // namespace social
