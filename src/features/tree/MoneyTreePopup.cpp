/*
 * Runs the full-screen money tree: a tree with coins to take, a ranking of friends, and beside
 * them either the player's own balance and events or a comparison with the friend on show. Opening
 * it sends three requests; the own-tree reply draws the first tree, and later replies reach
 * showTreeView, which slides in another one when the uid differs. curTreeShowUid_ says whose tree
 * is up, and the replies to taking a coin or watering are checked against it, because the player
 * may have moved on meanwhile. Taking a coin raises a cover over the centre and flies coins to the
 * balance, and their landing asks for fresh figures.
 */
#include "features/tree/MoneyTreePopup.h"

#include <algorithm>
#include <chrono>
#include <ranges>

#include <fmt/format.h>

#include "app/Const.h"
#include "app/Events.h"
#include "app/NameUtil.h"
#include "app/Services.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerManager.h"
#include "app/views/Avatar.h"
#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/NineSlice.h"
#include "engine/Particles.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "features/tree/MoneyTreeInvitePopup.h"
#include "features/tree/TreeCoin.h"
#include "ui/Audio.h"
#include "ui/ProgressBar.h"
#include "ui/Res.h"

namespace tree {
namespace {

using namespace engine::actions;
using base::Json;
using ui::Label;
using ui::Sprite;
using ui::Vec2;

constexpr std::string_view kSheets = "image/popup/newmoneytree/%s.sheet";
constexpr std::string_view kCoinLight = "image/gaple/coin_light_user.png",
                           kArrival = "image/gaple/gaple_dian.particles";
constexpr Vec2 kSpots[] = {{49, -45},  {-210, -50},  {0, 72},   {105, -120}, {-129, 34},
                           {176, -45}, {-139, -126}, {109, 47}, {-61, -49},  {213, 67}};
constexpr Vec2 kWaterCoinAt{0, 182}, kInviteCoinAt{-130, 144}, kCreditCoinAt{132, 148}, kTrunkAt{-10, -88};
// Taken from the table, so another spot above also raises the number of friend coins newTrunkNode
// places, now ten.
constexpr std::size_t kMostCoins = std::size(kSpots);
constexpr Vec2 kTreeAt{0, 0}, kLevelAt{0, -296}, kCanAt{-262, -236}, kHomeAt{-262, -130}, kHelpAt{-215, -318},
    kShareAt{215, -318}, kTickerAt{-196, -196}, kCoverAt{0, -46}, kCanPour{150, -60};
constexpr ui::Size kCoverSize{1282, 635}, kListSize{276, 396}, kRowSize{276, 98}, kDynamicsSize{272, 372};
constexpr float kSlide = 120, kLeftX = 180, kRightX = 184, kLevelBarWidth = 300, kVsBarWidth = 152;
// kTargetY repeats the layout of buildRight: the info panel sits at 200 and its balance icon 44
// below the middle, which gives 156. Moving the panel means changing this too.
constexpr float kTickerRise = 34, kTargetFromRight = 184, kTargetY = 156;
constexpr base::Seconds kFade = 0.4s, kPanelFade = 0.6s, kGuideWait = 0.5s, kGuideLife = 5.5s;
// The order matters: the back button lies above the cover and still works while the cover swallows
// touches, and the flying coins pass below it.
constexpr int kCoverZ = 50, kBackZ = 60, kFlightZ = 40;

constexpr engine::LabelStyle kSmall{.size = 18, .color = {255, 246, 201}, .bold = true, .maxWidth = 150};
constexpr engine::LabelStyle kName{.size = 20, .bold = true, .maxWidth = 170};
constexpr engine::LabelStyle kAmount{.size = 20, .color = {255, 209, 82}, .bold = true, .maxWidth = 150};

int ownUid() { return qv().player.getUid(); }

// Adds the local offset to the epoch, so that plain calendar arithmetic on the result gives local
// days and hours. The value is no longer a true point in time and serves only for display. With an
// offset of seven hours, 72000 (20:00 on the first day) becomes 97200, which dayText shows as
// "01.02" and clockText as "03:00".
std::chrono::sys_seconds localTime(std::int64_t epoch) {
  return std::chrono::sys_seconds(std::chrono::seconds(epoch)) +
         std::chrono::duration_cast<std::chrono::seconds>(qv().clock.utcOffset());
}

std::string dayText(std::int64_t epoch) {
  const auto when = localTime(epoch);
  const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(when));
  return fmt::format("{:02}.{:02}", unsigned(date.month()), unsigned(date.day()));
}

std::string clockText(std::int64_t epoch) {
  const auto when = localTime(epoch);
  // hh_mm_ss splits a duration, so the start of the day is taken off first; otherwise the hours
  // would count from the epoch.
  const std::chrono::hh_mm_ss time(when - std::chrono::floor<std::chrono::days>(when));
  return fmt::format("{:02}:{:02}", time.hours().count(), time.minutes().count());
}

// The avatar of a record: absolute as it comes, else below the image host; the gender's picture until it has come.
app::Avatar& addAvatar(ui::Node& parent, Vec2 at, float diameter, const Json& record,
                       app::Avatar::Ring ring = app::Avatar::Ring::plain) {
  auto& avatar = parent.add<app::Avatar>({.at = at}, diameter, ring);
  avatar.show(record["icon"].asString(), record["gender"].asInt());
  return avatar;
}

// A coin taken after its tree has gone reached the balance all the same, but no flight brings it to the hall.
void askBalance() { qv().player.requestUserInfo(); }

// Gives the player the same fields as a record from the server, so addAvatar and the comparison
// cards can treat both sides alike.
Json ownRecord() {
  const auto& player = qv().player;
  return {
      {"uid", player.getUid()}, {"icon", player.getIcon()}, {"gender", player.getGender()}, {"name", player.getName()}};
}

}  // namespace

int trunkStage(int level) {
  // Two levels share a stage: 1 and 2 give 1, 3 and 4 give 2, and 0 gives 0. The sum is made in 64
  // bits because level + 1 would overflow at the largest int; the clamp catches negative levels
  // and those past the last picture.
  return static_cast<int>(std::clamp<std::int64_t>((std::int64_t{level} + 1) / 2, 0, kHighestStage));
}

MoneyTreePopup::MoneyTreePopup(app::Currency currency)
    : Panel({.name = "MoneyTreePopup", .size = engine::screen().size}),
      kind_(TreeKind::of(currency)),
      waterSheet_(base::fill(kSheets, "tree_water")),
      chipFlash_(base::fill(kSheets, "newMoneyTreeAnimChip")),
      goldFlash_(base::fill(kSheets, "newMoneyTreeAnimGold")) {
  // The frame is built empty, and requests start only in onShowed. The reply handlers use members
  // such as rankList_, level_ and vsPanel_ without a test, so these calls have to stay in the
  // constructor.
  buildFrame();
  buildLeft();
  buildCentre();
  buildRight();
  buildGuide();
}

// Common path of this popup's requests: it marks the command as running, adds the tree kind and
// ties the call to the popup's life. It does not itself refuse a duplicate, so callers ask
// isPending first. The returned call lets them chain their own handlers.
app::WebCall MoneyTreePopup::send(const std::string& command, Json param, bool spinner) {
  pending_.insert(command);
  param.set("type", kind_.type);
  app::WebCall call = qv().web.call(command, param);
  // command is captured by value, since the erase runs after send has returned.
  call.cancelWith(*this).withTimeoutTip().settled(*this, [this, command] { pending_.erase(command); });
  if (spinner) call.withSpinner();
  return call;
}

void MoneyTreePopup::buildFrame() {
  const float width = engine::screen().size.width;
  // Stretched across only when the screen is wider than the design: at 1.2 times that width the
  // scale is 1.2, while a narrower screen keeps 1 and lets the picture overhang.
  add<Sprite>({}, Res::newmoneytree_bg).setScale(std::max(1.f, width / engine::kDesignWidth), 1);
  add<ui::NineSlice>({.at = {0, engine::kDesignHeight / 2 - 44}}, Res::newmoneytree_titleBar, ui::Size{width, 88});
  add<Sprite>({.at = {0, engine::kDesignHeight / 2 - 44}}, kind_.isGold()
                                                               ? "image/moneytree/newmoneytree_title_gold.png"
                                                               : "image/moneytree/newmoneytree_title_chip.png");
  add<ui::UIButton>({.at = {-width / 2 + 64, engine::kDesignHeight / 2 - 44}, .z = kBackZ, .name = "tree.back"},
                    {.normal = Res::newmoneytree_backIcon, .callback = [this] { hide(); }});
  // An invisible node that swallows touches over the centre. setForbidOperation shows it while a
  // coin is being taken.
  auto& cover =
      add({.at = kCoverAt, .anchor = ui::anchors::kCenter, .z = kCoverZ, .name = "tree.cover", .visible = false});
  cover.setSize(kCoverSize);
  cover.swallowTouches();
  cover_ = cover;
  add<ui::UIButton>({.at = kHelpAt, .name = "tree.help"},
                    {.normal = Res::newmoneytree_questionIcon, .callback = [this] { openInvite(); }});
  add<ui::UIButton>({.at = kShareAt, .name = "tree.share"},
                    {.normal = Res::newmoneytree_shareIcon, .callback = [this] { shareInvite(*this); }});
}

void MoneyTreePopup::buildLeft() {
  const float x = -engine::screen().size.width / 2 + kLeftX;
  auto& panel = add<Sprite>({.at = {x, 14}}, Res::newmoneytree_rankBg);
  panel.add<Sprite>({.at = {panel.width() / 2, panel.height() - 26}}, Res::newmoneytree_friendRank);
  rankList_ = panel.add<ui::UIListView>({.at = {panel.width() / 2, panel.height() / 2 - 24}, .name = "tree.friends"},
                                        kListSize);
  add<ui::UIButton>({.at = {x, -300}, .name = "tree.invite"}, {.normal = Res::Common_btn_yellow_small_2,
                                                               .text = poker::text("MONEYTREE", "INVITE"),
                                                               .callback = [this] { openInvite(); }});
}

void MoneyTreePopup::buildCentre() {
  auto& bar = add<Sprite>({.at = kLevelAt, .z = 1}, Res::newmoneytree_treeLevelBg);
  level_ = bar.add<Label>({.at = {26, bar.height() / 2}, .anchor = ui::anchors::kLeft, .name = "tree.level"}, "Lv.0",
                          engine::LabelStyle{.size = 22, .color = {255, 246, 201}, .bold = true});
  // The bar is 300 - 130 = 170 wide and begins at 110, so the text below, at 110 + 85 = 195,
  // stands over its middle.
  levelBar_ = bar.add<ui::ProgressBar>({.at = {110, bar.height() / 2}, .name = "tree.levelBar"},
                                       Res::newmoneytree_whiteBar, "image/moneytree/newmoneytree_expFill.png",
                                       ui::ProgressBar::Sizes{kLevelBarWidth - 130, 16, 16, 16});
  exp_ = bar.add<Label>({.at = {110 + (kLevelBarWidth - 130) / 2, bar.height() / 2}, .name = "tree.exp"}, "0/1",
                        engine::LabelStyle{.size = 16, .bold = true, .outline = engine::TextOutline{{40, 60, 20}, 2}});
  // Both kinds go home from a friend's tree; only the chip tree is watered.
  auto& home = add<ui::UIButton>({.at = kHomeAt, .name = "tree.home", .visible = false},
                                 {.normal = Res::newmoneytree_myTreeIcon, .callback = [this] { goHome(); }});
  home.add<Sprite>({.at = {home.width() / 2, 12}}, Res::newmoneytree_myTreeLbl);
  home_ = home;
  if (kind_.isGold()) return;
  can_ = add<ui::UIButton>({.at = kCanAt, .name = "tree.can"},
                           {.normal = Res::newmoneytree_canButton, .callback = [this] { onCanTapped(); }});
  can_->add<Sprite>({.at = {can_->width() / 2, 14}}, Res::newmoneytree_waterLbl);
  // Stays empty for the gold tree because of the return above, which is why setCanWater tests it.
  canDot_ =
      can_->add<Sprite>({.at = {can_->width() - 14, can_->height() - 14}, .name = "tree.can.dot", .visible = false},
                        Res::newmoneytree_redDot);
}

void MoneyTreePopup::buildRight() {
  const float x = engine::screen().size.width / 2 - kRightX;
  auto& info = add<Sprite>({.at = {x + 14, 200}, .name = "tree.ownInfo", .visible = false}, Res::newmoneytree_myInfoBg);
  // The name and the picture are read once, here; only the balance label is written again later.
  const Json own = ownRecord();
  addAvatar(info, {54, info.height() / 2}, 74, own);
  info.add<ui::UIButton>(
      {.at = {54, info.height() / 2}, .name = "tree.ownAvatar"},
      {.size = ui::Size{74, 74}, .callback = [] { qv().routes.openPlayerCard(ownUid(), app::CardAvatar::inert); }});
  info.add<Label>({.at = {104, info.height() / 2 + 20}, .anchor = ui::anchors::kLeft},
                  app::NameUtil::getNewSplitName(qv().player.getName(), 14), kName);
  // The balance icon is where the flying coins land.
  info.add<Sprite>({.at = {info.width() / 2 - 28, info.height() / 2 - 44}}, kind_.midIcon);
  // Empty until a basicInfo reply carries a "money" field.
  balance_ = info.add<Label>(
      {.at = {info.width() / 2 - 6, info.height() / 2 - 44}, .anchor = ui::anchors::kLeft, .name = "tree.balance"}, "",
      kAmount);
  ownInfo_ = info;

  auto& dynamics =
      add<Sprite>({.at = {x, -110}, .name = "tree.dynamics", .visible = false}, Res::newmoneytree_myDynamicsBg);
  dynamics.add<Sprite>({.at = {dynamics.width() / 2, dynamics.height() - 24}}, Res::newmoneytree_friendDynamics);
  dynamicsList_ = dynamics.add<ui::UIListView>(
      {.at = {dynamics.width() / 2, dynamics.height() / 2 - 22}, .name = "tree.dynamics.list"}, kDynamicsSize);
  dynamicsNone_ = dynamics.add<Label>(
      {.at = {dynamics.width() / 2, dynamics.height() / 2}, .name = "tree.dynamics.none", .visible = false},
      poker::text("MONEYTREE", "NO_DYNAMICS"), kSmall);
  dynamics_ = dynamics;

  // Shares the right column with the own info and the dynamics. showOwnPanels shows one side or
  // the other, and updateVsPanel fills in the cards.
  vsPanel_ = add<Sprite>({.at = {x, -20}, .name = "tree.vs", .visible = false}, Res::newmoneytree_vsInfoBg);
  vsPanel_->add<Sprite>({.at = vsPanel_->center()}, Res::newmoneytree_VS);
}

void MoneyTreePopup::buildGuide() {
  auto& guide = add({.at = kShareAt + Vec2{110, 84}, .z = kFlightZ, .name = "tree.guide"});
  auto& bubble = guide.add<ui::NineSlice>({}, Res::newmoneytree_guideTipBg, ui::Size{300, 70});
  bubble.add<Label>({.at = bubble.center()}, poker::text("MONEYTREE", "INVITE_DESC2"),
                    engine::LabelStyle{.size = 20, .color = {90, 40, 10}, .bold = true, .maxWidth = 270});
  guide.add<Sprite>({.at = {-110, -44}}, Res::newmoneytree_guideTipArrow);
  guide.setScale(0);
  guide.run(sequence(delay(kGuideWait), scaleTo(0.15s, 1.1f), scaleTo(0.1s, 1)));
  guide_ = guide;
  // The timer hangs on the popup and not on the bubble, so it asks whether the bubble is still
  // there.
  engine::after(*this, kGuideLife, [this] {
    if (guide_) guide_->removeFromParent();
  });
}

// Passing this lets the invite popup call onBindCodeSucc once a code has been bound.
void MoneyTreePopup::openInvite() { ui::show<MoneyTreeInvitePopup>(kind_.currency, this); }

void MoneyTreePopup::onShowed() {
  // The three replies may arrive in any order, so no handler may count on another having run.
  // onOtherTree, for one, drops its reply while no first tree is up.
  requestBaseInfo(true);
  requestRankList(true);
  requestMyTreeInfo(true);
}

// If a friend's tree is up when the own-tree reply comes, onMyTree slides the view back to the
// player's own.
void MoneyTreePopup::onBindCodeSucc() {
  requestRankList(true);
  requestMyTreeInfo(true);
}

void MoneyTreePopup::onClearPopup() {
  // A coin paid for but still in flight, or landed before its balance came, would leave the hall's balance short: the
  // app asks for it instead.
  if (std::exchange(creditLanding_, false) || balanceDue_) qv().player.requestUserInfo();
  qv().bus.pushEvent(app::events::PULL_MONEY_TREE_REDPOINT);
}

void MoneyTreePopup::requestBaseInfo(bool spinner) {
  if (isPending("NewMoneyTree-basicInfo")) return;
  send("NewMoneyTree-basicInfo", {{"gid", qv().consts.GID}}, spinner).then(*this, [this](const Json& info) {
    // Clears the mark that the landing coins set, so closing the popup does not ask for the
    // balance a second time.
    balanceDue_ = false;
    // A total that is absent changes nothing; one that changes the record is the hall's to show too.
    if (info.has("money")) {
      const std::int64_t money = info["money"].asInt64();
      auto& player = qv().player;
      // Read before the setters below overwrite it; the comparison after them decides whether the
      // rest of the app hears of a change.
      const std::int64_t stored = kind_.isGold() ? player.getGold() : player.getMoney();
      if (kind_.isGold()) {
        player.setGold(money);
      } else {
        player.setMoney(money);
      }
      if (money != stored) qv().bus.pushEvent(app::events::EVT_USERINFO_UPDATE);
      balance_->setText(kind_.shown(money));
    }
    qv().bus.pushEvent(app::events::POKDENG_LOBBY_UPDATE, app::events::LobbyUpdate::balance);
    qv().bus.pushEvent(app::events::EVT_MONEYTREE_NEW, {info["redPoint"].asInt()});
  });
}

void MoneyTreePopup::requestMyTreeInfo(bool spinner) {
  if (isPending("NewMoneyTree-ownTreeInfo")) return;
  send("NewMoneyTree-ownTreeInfo", {}, spinner).then(*this, [this](const Json& info) { onMyTree(info); });
}

void MoneyTreePopup::requestRankList(bool spinner) {
  if (isPending("NewMoneyTree-friendRank")) return;
  send("NewMoneyTree-friendRank", {}, spinner).then(*this, [this](const Json& rows) { onRankList(rows); });
}

void MoneyTreePopup::tryRequestOtherTreeInfo(int uid) {
  // The key is the command and not the uid, so only one friend's tree is fetched at a time.
  if (isPending("NewMoneyTree-otherTreeInfo")) return;
  // The uid asked for is captured, because onOtherTree shows the tree under that number.
  send("NewMoneyTree-otherTreeInfo", {{"frienduid", uid}}, false)
      .then(*this, [this, uid](const Json& info) { onOtherTree(uid, info); })
      .refused(*this, [](int ret, const Json&) {
        if (ret == 9) qv().tips.showTopTip(poker::text("MONEYTREE", "NEED_UPDATE"));
      });
}

void MoneyTreePopup::onMyTree(const Json& info) {
  // Stored first: showTreeView takes no record but reads the kept one when it builds the trunk.
  myTreeInfoData_ = info;
  showTreeView(ownUid());
  rebuildDynamics(info["own"]["dyInfo"]);
  if (showsOwnTree()) {
    setCanWater(info["own"]["isWater"].asInt() == 1);
    startTicker(info["friend"]);
  }
}

void MoneyTreePopup::onOtherTree(int uid, const Json& info) {
  // The first tree is the own one, and the comparison needs both sides.
  if (!curTreeShowUid_ || info["vsInfo"].size() < 2) return;
  // Filled before the tree is switched, so the panel fades in with its cards already there. When
  // the same friend is fetched again, showTreeView returns early and this call alone refreshes the
  // figures.
  updateVsPanel(info);
  otherTreeInfoData_ = info;
  showTreeView(uid);
  // The water flag belongs to the tree named in the reply, so it counts only when that tree is the
  // one on show.
  if (curTreeShowUid_ == info["own"]["uid"].asInt()) setCanWater(info["own"]["isWater"].asInt() == 1);
}

// Before the first tree the uid is empty, which equals no number, so the answer is false.
bool MoneyTreePopup::showsOwnTree() const { return curTreeShowUid_ == ownUid(); }

// Has three cases: the first tree fades in where it stands, the uid already on show changes
// nothing, and another uid slides the old tree out and the new one in. isReverse mirrors the
// slide, so going home moves the opposite way from a visit.
void MoneyTreePopup::showTreeView(int uid, bool isReverse) {
  if (!curTreeShowUid_) {
    auto& tree = newTrunkNode(myTreeInfoData_, true);
    tree.setOpacity(0);
    tree.run(fadeIn(kFade));
    showOwnPanels(true);
    curTreeShowUid_ = uid;
    return;
  }
  // A fresh record for the same tree does not rebuild its coins. The handlers that change a coin
  // update its node themselves.
  if (uid == *curTreeShowUid_) return;
  const bool wasOwn = showsOwnTree(), toOwn = uid == ownUid();
  // Comes before the new tree is built, because flights and watering still under way end in
  // callbacks meant for the old one.
  dropAnimations();
  const float away = isReverse ? -kSlide : kSlide;
  if (tree_) {
    // For 0.4 s the old node lives on beside the new one. The new name leaves "tree.shown" to the
    // tree that newTrunkNode is about to add.
    tree_->setName("tree.leaving");
    tree_->run(sequence(spawn(fadeOut(kFade), moveBy(kFade, {away, 0})), removeSelf()));
  }
  auto& tree = newTrunkNode(toOwn ? myTreeInfoData_ : otherTreeInfoData_, toOwn);
  tree.setVisible(false);
  // With away at 120 the old tree leaves to 120 and the new one starts at -120, so both move the
  // same way. The new one waits 0.4 s for the old to fade and needs 0.4 s more, 0.8 s in all.
  tree.setPosition(kTreeAt - Vec2{away, 0});
  tree.setOpacity(0);
  tree.run(sequence(delay(kFade), appear(), spawn(fadeIn(kFade), moveTo(kFade, kTreeAt))));
  // The panels change only between own and friend; from one friend to the next the comparison
  // stays up with new cards.
  if (wasOwn && !toOwn) {
    stopTicker();
    showOwnPanels(false);
  } else if (!wasOwn && toOwn) {
    showOwnPanels(true);
  }
  curTreeShowUid_ = uid;
}

void MoneyTreePopup::showOwnPanels(bool shown) {
  const auto fadeInPanel = [](ui::Node& panel) {
    // A fade-out still running would end in vanish() and hide the panel just shown, so it is
    // stopped first.
    panel.stopAllActions();
    panel.setVisible(true);
    panel.setOpacity(255 * 0.3f);
    panel.run(fadeTo(kPanelFade, 255));
  };
  const auto fadeOutPanel = [](ui::Node& panel) {
    panel.stopAllActions();
    panel.run(sequence(fadeOut(kPanelFade), vanish()));
  };
  for (ui::Node* panel : {ownInfo_.get(), dynamics_.get()}) shown ? fadeInPanel(*panel) : fadeOutPanel(*panel);
  // The comparison does the opposite of the two own panels, so the column never settles with both.
  shown ? fadeOutPanel(*vsPanel_) : fadeInPanel(*vsPanel_);
  if (home_) home_->setVisible(!shown);
}

// Builds the trunk and coins from a tree record and makes them the current tree: it replaces
// tree_, awardWaterMoney_ and, for the chip tree, waterCoin_. "own" in the record means the owner
// of that tree, who may be a friend. Showing, placing and animating the node is left to
// showTreeView.
ui::Node& MoneyTreePopup::newTrunkNode(const Json& record, bool isSelf) {
  const Json& own = record["own"];
  const int level = own["level"].asInt();
  // Kept for updateVsPanel, which draws the player's side of the comparison from these three and
  // not from the friend's reply.
  if (isSelf) {
    myTreeLevel_ = level;
    myExp_ = own["exp"].asInt64();
    myMaxExp_ = own["maxExp"].asInt64(1);
  }
  auto& tree = add<ui::Node>({.at = kTreeAt, .name = "tree.shown"});
  tree.add<Sprite>({.at = kTrunkAt, .name = base::fill("tree.trunk.%s", trunkStage(level))},
                   base::fill(Res::newmoneytree_treeFormat, trunkStage(level)));
  tree_ = tree;
  awardWaterMoney_ = own["waterMoney"].asInt64();
  const auto tapped = [this](TreeCoin& coin) { onCoinTapped(coin); };
  if (!kind_.isGold()) {
    struct Special {
      const char *field, *caption;
      std::int64_t money;
      Vec2 at;
    };
    // The order counts: the loop takes the first entry for the water coin.
    const Special specials[] = {{"water", "WATER_GET", own["waterMoney"].asInt64(), kWaterCoinAt},
                                {"invited", "INVITE_GET", own["invitedMoney"].asInt64(), kInviteCoinAt},
                                {"credit", "CREDIT_GET", own["creditMoney"].asInt64(), kCreditCoinAt}};
    int index = 0;
    for (const Special& special : specials) {
      auto& coin = tree.add<TreeCoin>({.at = special.at}, kind_,
                                      TreeCoin::Options{.field = special.field,
                                                        .money = special.money,
                                                        .uid = ownUid(),
                                                        .caption = poker::text("MONEYTREE", special.caption),
                                                        .onTap = tapped});
      const bool water = index == 0;
      // A water coin with nothing to take shows its progress, such as "3/5"; otherwise the face is
      // the amount.
      coin.setFace(water && special.money <= 0 ? base::fill("%s/5", own["waterMoneyCount"].asInt())
                                               : kind_.shown(special.money));
      // These coins can be taken only by the tree's owner, and only when they hold something.
      coin.setEnabled(isSelf && special.money > 0);
      // index grows here, after water was worked out from it, and gives the coins 0.1, 0.2 and 0.3
      // s, so they do not bob in step.
      coin.bob(base::Seconds(0.1 * ++index));
      if (water) waterCoin_ = coin;
    }
  }
  std::size_t index = 0;
  // The range still names the outer record, the whole tree; inside the loop record is a single
  // coin.
  for (const Json& record : record["friend"].items()) {
    // Further coins in the record are left out, as there is no spot to put them on.
    if (index == kMostCoins) break;
    const bool steal = record["steal"].asInt() == 1;
    auto& coin = tree.add<TreeCoin>({.at = kSpots[index]}, kind_,
                                    TreeCoin::Options{.field = "money",
                                                      .money = record["money"].asInt64(),
                                                      .uid = record["uid"].asInt(),
                                                      .stealable = steal,
                                                      .onTap = tapped});
    coin.setFace(kind_.shown(coin.money()));
    // On the own tree each of these coins can be tapped, on a friend's only those marked for
    // stealing.
    coin.setEnabled(isSelf || steal);
    coin.bob(base::Seconds(0.1 * static_cast<double>(++index)));
  }
  updateTreeLevelInfo(level, own["exp"].asInt64(), own["maxExp"].asInt64(1));
  return tree;
}

void MoneyTreePopup::updateTreeLevelInfo(int level, std::int64_t exp, std::int64_t maxExp) {
  level_->setText(base::fill("Lv.%s", level));
  exp_->setText(base::fill("%s/%s", exp, maxExp));
  // A maximum of 0 gives an empty bar and no division: 30 of 120 sets 0.25, 30 of 0 sets 0.
  levelBar_->setValue(maxExp > 0 ? static_cast<double>(exp) / static_cast<double>(maxExp) : 0);
}

void MoneyTreePopup::playAddExpAnim(std::int64_t exp) {
  if (exp <= 0) return;
  add<Label>({.at = kLevelAt + Vec2{60, 34}, .name = "tree.expGain"}, base::fill("+%s exp", exp),
             engine::LabelStyle{
                 .size = 24, .color = {120, 240, 90}, .bold = true, .outline = engine::TextOutline{{20, 70, 20}, 2}})
      .run(sequence(moveBy(0.4s, {0, 20}), spawn(moveBy(0.4s, {0, 20}), fadeOut(0.4s)), removeSelf()));
}

void MoneyTreePopup::rebuildDynamics(const Json& dyInfo) {
  if (dyInfo.items().empty()) {
    dynamicsNone_->setVisible(true);
    return;
  }
  dynamicsNone_->setVisible(false);
  dynamicsList_->removeAllItems();
  std::string lastDay;
  for (const Json& record : dyInfo.items() | std::views::take(app::kMostRows)) {
    const std::int64_t time = record["time"].asInt64();
    const std::string day = dayText(time);
    // A header is added whenever the day differs from the record before, so records of one day
    // must arrive together. Days A, A, B give header, row, joint, row, header, row. lastDay starts
    // empty, which gives the first record its header.
    if (day != lastDay) {
      auto& header = dynamicsList_->addRow({kDynamicsSize.width, 44}, "tree.dynamics.day");
      header.add<Label>({.at = {16, 28}, .anchor = ui::anchors::kLeft}, day,
                        engine::LabelStyle{.size = 22, .color = {255, 209, 82}, .bold = true});
      header.add<Sprite>({.at = {24, 6}}, Res::newmoneytree_whiteDot);
    } else {
      // Within a day this short piece carries the vertical line from one row to the next.
      auto& joint = dynamicsList_->addRow({kDynamicsSize.width, 14});
      joint.add<ui::NineSlice>({.at = {24, 7}}, Res::moenytree_descBgLinker, ui::Size{2, 14});
    }
    lastDay = day;
    auto& row = dynamicsList_->addRow({kDynamicsSize.width, 64}, "tree.dynamics.row");
    row.add<ui::NineSlice>({.at = {24, 52}}, Res::moenytree_descBgLinker, ui::Size{2, 24});
    row.add<Sprite>({.at = {24, 32}},
                    record["type"].asInt() == 2 ? Res::newmoneytree_hand : Res::newmoneytree_waterDrop);
    row.add<Label>({.at = {46, 46}, .anchor = ui::anchors::kLeft}, clockText(time), kSmall);
    row.add<Label>({.at = {110, 46}, .anchor = ui::anchors::kLeft},
                   app::NameUtil::getNewSplitName(record["name"].asString(), 14), kSmall);
    row.add<Label>({.at = {46, 18}, .anchor = ui::anchors::kLeft}, record["text"].asString(),
                   engine::LabelStyle{.size = 16, .maxWidth = 220});
  }
}

void MoneyTreePopup::startTicker(const Json& coins) {
  // An empty list must not get further: tickOnce takes the index modulo the number of coins.
  if (!coins.isArray() || coins.items().empty()) return;
  // Replies for the own tree come repeatedly. Without this each would leave one more strip
  // running.
  stopTicker();
  // Kept in a member because the ticks go on reading the coins long after the reply has been
  // handled.
  tickerCoins_ = coins;
  ticker_ = add({.at = kTickerAt, .name = "tree.ticker"});
  tickOnce(0);
}

void MoneyTreePopup::stopTicker() {
  if (ticker_) ticker_->removeFromParent();
}

// Shows one coin record and schedules the next from inside its own animation. index only grows and
// is wrapped: with three coins, index 4 shows record 1.
void MoneyTreePopup::tickOnce(std::size_t index) {
  if (!ticker_) return;
  const Json& record = tickerCoins_[index % tickerCoins_.size()];
  auto& tip = ticker_->add({.name = "tree.ticker.tip"});
  auto& strip = tip.add<ui::NineSlice>({.anchor = ui::anchors::kLeft}, Res::newmoneytree_coinSrcRecordBg);
  float x = 5;
  // Sets a node at the running x and moves x on by its width plus a gap of 6, so the parts line up
  // whatever the length of the name.
  const auto place = [&](ui::Node& node) {
    node.setAnchor(ui::anchors::kLeft);
    node.setPosition({x, 0});
    x += node.width() + 6;
  };
  auto& avatar = addAvatar(tip, {}, 30, record, app::Avatar::Ring::none);
  // The avatar is placed by its centre: 15, half its diameter, past x at 20. x then moves on by 36
  // to 41.
  avatar.setPosition({x + 15, 0});
  x += 36;
  place(tip.add<Label>({}, app::NameUtil::getNewSplitName(record["name"].asString(), 14), kSmall));
  place(tip.add<Label>({}, poker::text("MONEYTREE", "PRODUCE"), kSmall));
  place(tip.add<Sprite>({}, kind_.smallIcon));
  place(tip.add<Label>({}, kind_.shown(record["money"].asInt64()), kAmount));
  // The width is known only now that the parts are placed. The strip was added first so that it
  // lies behind them.
  strip.setSize({x + 4, 40});
  tip.setOpacity(0);
  // The next tip starts after 0.8 + 1.2 + 0.6 = 2.6 s, when this one has risen by 34 and dimmed to
  // half. This one stays for another 1.6 s, so two tips are seen one above the other.
  tip.run(sequence(fadeIn(0.8s), delay(1.2s), spawn(moveBy(0.6s, {0, kTickerRise}), fadeTo(0.6s, 128)),
                   call([this, index] { tickOnce(index + 1); }), delay(1s),
                   spawn(moveBy(0.6s, {0, kTickerRise}), fadeOut(0.6s)), removeSelf()));
}

void MoneyTreePopup::goHome() {
  // selectedRow_ counts from 1 and 0 means no row. The upper bound is tested because the list may
  // have been rebuilt with fewer rows since.
  if (selectedRow_ > 0 && selectedRow_ <= std::ssize(rankList_->getItems())) {
    if (auto* mark = rankList_->getItems()[selectedRow_ - 1]->find("tree.friend.mark")) mark->setVisible(false);
  }
  // Draws from the record kept by the last onMyTree, so no request is needed.
  showTreeView(ownUid(), true);
}

void MoneyTreePopup::setCanWater(bool can) {
  // Remembered apart from the dot, since onCanTapped asks for it at the tap.
  canWater_ = can;
  if (canDot_) canDot_->setVisible(can);
}

void MoneyTreePopup::updateVsPanel(const Json& info) {
  // The cards hang under one node, so a refresh drops them together and leaves the panel's own VS
  // picture in place.
  if (auto* old = vsPanel_->find("tree.vs.cards")) old->removeFromParent();
  auto& cards = vsPanel_->add({.name = "tree.vs.cards"});
  // The first entry is the player and the second the friend, while "own" below is the friend's
  // tree.
  const Json& me = info["vsInfo"][0];
  const Json& them = info["vsInfo"][1];
  const Json& own = info["own"];
  struct Card {
    Json person;
    // Points into info, which outlives the cards: both are gone when this method returns.
    const Json& vs;
    int level;
    double progress;
    const char *took, *watered;
    float y;
    std::string_view name;
  };
  const double theirMax = static_cast<double>(own["maxExp"].asInt64(1));
  const Card both[] = {
      {ownRecord(), me, myTreeLevel_, myMaxExp_ > 0 ? static_cast<double>(myExp_) / static_cast<double>(myMaxExp_) : 0,
       "YOU_GET_HIM", "YOU_WATER_HIM", vsPanel_->height() - 130, "tree.vs.me"},
      {them, them, own["level"].asInt(), theirMax > 0 ? own["exp"].asDouble() / theirMax : 0, "HE_GET_YOU",
       "HE_WATER_YOU", 130, "tree.vs.them"}};
  for (const Card& card : both) {
    auto& side = cards.add({.at = {0, card.y}, .name = card.name});
    // Copied for the callback below, which outlives card.
    const int uid = card.person["uid"].asInt();
    addAvatar(side, {60, 44}, 74, card.person);
    side.add<ui::UIButton>(
        {.at = {60, 44}, .name = "tree.vs.avatar"},
        {.size = ui::Size{74, 74}, .callback = [uid] { qv().routes.openPlayerCard(uid, app::CardAvatar::inert); }});
    side.add<Label>({.at = {112, 72}, .anchor = ui::anchors::kLeft},
                    app::NameUtil::getNewSplitName(card.person["name"].asString(), 10), kName);
    side.add<Sprite>({.at = {124, 40}}, kind_.midIcon);
    side.add<Label>({.at = {144, 40}, .anchor = ui::anchors::kLeft, .name = "tree.vs.money"},
                    kind_.shown(card.vs["money"].asInt64()), kAmount);
    side.add<Sprite>({.at = {124, 8}}, Res::newmoneytree_rankTreeIcon);
    side.add<Label>({.at = {144, 8}, .anchor = ui::anchors::kLeft, .name = "tree.vs.level"},
                    base::fill("Lv.%s", card.level), kSmall);
    side.add<ui::ProgressBar>({.at = {100, -18}}, Res::newmoneytree_whiteBar,
                              "image/moneytree/newmoneytree_expFill.png",
                              ui::ProgressBar::Sizes{kVsBarWidth, 12, 12, 12})
        .setValue(card.progress);
    side.add<Label>({.at = {24, -48}, .anchor = ui::anchors::kLeft},
                    poker::text("MONEYTREE", card.took) + kind_.shown(card.vs["takeMoney"].asInt64()), kSmall);
    side.add<Label>({.at = {24, -74}, .anchor = ui::anchors::kLeft, .name = "tree.vs.watered"},
                    poker::text("MONEYTREE", card.watered) + card.vs["waterCount"].asString("0"), kSmall);
  }
}

// Rewrites one line on the player's card after watering, with the same caption as updateVsPanel,
// and so spares a fetch of the whole comparison. It does nothing when no cards have been drawn.
void MoneyTreePopup::updateVsWaterCountLbl(const std::string& count) {
  if (auto* label = vsPanel_->find("tree.vs.me")) {
    if (auto* watered = dynamic_cast<Label*>(label->find("tree.vs.watered"))) {
      watered->setText(poker::text("MONEYTREE", "YOU_WATER_HIM") + count);
    }
  }
}

void MoneyTreePopup::onRankList(const Json& rows) {
  rankList_->removeAllItems();
  rowUids_.clear();
  int index = 0;
  for (const Json& record : rows.items() | std::views::take(app::kMostRows)) {
    // Raised before use, so index counts from 1 like selectedRow_.
    ++index;
    const int uid = record["uid"].asInt();
    rowUids_.push_back(uid);
    auto& row = rankList_->addRow(kRowSize, base::fill("tree.friend.%s", uid));
    row.add<Sprite>({.at = row.center()},
                    uid == ownUid() ? Res::newmoneytree_rankItemSelfBg : Res::newmoneytree_rankItemBg);
    auto& mark =
        row.add<Sprite>({.at = row.center(), .name = "tree.friend.mark", .visible = false}, Res::newmoneytree_selected);
    // The rebuild threw the old marks away, so the row of the tree on show is marked anew.
    if (curTreeShowUid_ == uid) {
      mark.setVisible(true);
      selectedRow_ = index;
    }
    row.add<ui::UIButton>({.at = row.center(), .name = "tree.friend.row"},
                          {.size = kRowSize, .pressLook = ui::PressLook::Still, .callback = [this, index, uid] {
                             if (selectedRow_ > 0 && selectedRow_ <= std::ssize(rankList_->getItems())) {
                               rankList_->getItems()[selectedRow_ - 1]->find("tree.friend.mark")->setVisible(false);
                             }
                             if (auto* mark = rankList_->getItems()[index - 1]->find("tree.friend.mark")) {
                               mark->setVisible(true);
                             }
                             selectedRow_ = index;
                             // The own row fetches the tree again, whereas the home button shows
                             // the kept record.
                             if (uid == ownUid()) {
                               requestMyTreeInfo(false);
                             } else {
                               tryRequestOtherTreeInfo(uid);
                             }
                           }});
    addAvatar(row, {52, 49}, 78, record);
    row.add<ui::UIButton>(
        {.at = {52, 49}, .name = "tree.friend.avatar"},
        {.size = ui::Size{78, 78}, .callback = [uid] { qv().routes.openPlayerCard(uid, app::CardAvatar::inert); }});
    row.add<Label>({.at = {102, 74}, .anchor = ui::anchors::kLeft, .name = "tree.friend.name"},
                   app::NameUtil::getNewSplitName(record["name"].asString(), 12), kName);
    row.add<Sprite>({.at = {114, 48}}, Res::newmoneytree_rankTreeIcon);
    row.add<Label>({.at = {132, 48}, .anchor = ui::anchors::kLeft}, base::fill("Lv.%s", record["level"].asInt()),
                   kSmall);
    row.add<Sprite>({.at = {114, 22}}, kind_.smallIcon);
    row.add<Label>({.at = {132, 22}, .anchor = ui::anchors::kLeft, .name = "tree.friend.money"},
                   kind_.shown(record["money"].asInt64()), kAmount);
    if (record["isSteal"].asInt() == 1) {
      row.add<Sprite>({.at = {kRowSize.width - 24, kRowSize.height - 22}, .name = "tree.friend.steal"},
                      Res::newmoneytree_stealBg)
          .add<Sprite>({.at = {18, 18}}, Res::newmoneytree_stealIcon);
    }
  }
}

void MoneyTreePopup::onCoinTapped(TreeCoin& coin) {
  // "money" coins are those of the "friend" list and can be taken on either tree, so there the
  // tree decides. The other fields can be tapped only on the own tree.
  if (coin.field() != "money" || showsOwnTree()) {
    requestCollectOwnCoin(coin);
  } else {
    requestCollectOtherCoin(coin);
  }
}

void MoneyTreePopup::setForbidOperation(bool forbidden) { cover_->setVisible(forbidden); }

// A reply after a switch of tree has no coin or bar to draw on, nor a flight to bring the balance.
bool MoneyTreePopup::coinIsGone(const ui::Ref<TreeCoin>& tapped, int treeUid) {
  // Both tests are needed: a tree that has been left fades for 0.4 s, so the coin can still exist
  // although another tree is already up.
  if (tapped && curTreeShowUid_ == treeUid) return false;
  askBalance();
  setForbidOperation(false);
  return true;
}

void MoneyTreePopup::requestCollectOwnCoin(TreeCoin& coin) {
  // The cover goes up before the request and has to come down on each way out: a missing coin, a
  // refusal, a failure, or success.
  setForbidOperation(true);
  // The cover just raised is lowered by the request that is already running.
  if (isPending("NewMoneyTree-giveOwnTree")) return;
  // The water amount also changes with watering, so the figure last received counts here.
  const std::int64_t money = coin.field() == "water" ? awardWaterMoney_ : coin.money();
  const int treeUid = *curTreeShowUid_;
  // The coin may be removed before the reply comes. The reference then turns empty, which
  // coinIsGone checks.
  ui::Ref<TreeCoin> tapped(coin);
  send("NewMoneyTree-giveOwnTree", {{"field", coin.field()}, {"moneyinfo", {{"money", money}, {"uid", coin.uid()}}}},
       false)
      .grantedAfterCancel(askBalance)
      .then(*this,
            [this, tapped, treeUid](const Json& info) {
              if (coinIsGone(tapped, treeUid)) return;
              TreeCoin& coin = *tapped;
              coin.stopBob();
              // A friend-list coin is used up: it fades and removes itself after 0.6 s, and the
              // cover lifts at once. The special coins stay on the tree with a new face, and there
              // the cover waits for the landing.
              if (coin.field() == "money") {
                coin.riseGain(kind_.shown(coin.money()));
                coin.run(sequence(delay(0.2s), spawn(moveBy(0.4s, {0, 20}), fadeOut(0.4s)), removeSelf()));
                setForbidOperation(false);
              } else {
                const bool water = coin.field() == "water";
                const std::int64_t gain = water ? info["waterMoney"].asInt64() : info["giveMoney"].asInt64();
                if (water) awardWaterMoney_ = gain;
                const std::string face = water ? base::fill("%s/5", info["waterMoneyCount"].asInt()) : "0";
                coin.riseGain(kind_.shown(gain));
                // The new face comes after 0.4 s, once the gain has begun to rise. The coin may
                // have gone by then, so the reference is tested again.
                coin.run(sequence(delay(0.4s), call([tapped, face] {
                                    if (!tapped) return;
                                    tapped->setFace(face);
                                    tapped->setEnabled(false);
                                    tapped->bob(0s);
                                  })));
              }
              // The start is worked out now, while the coin is still in place. The refresh waits
              // for the landing, so the balance does not change before the coins get there.
              playCoinMoveAvatarAnim(coin.toWorld({}), [this] {
                requestBaseInfo(false);
                requestRankList(false);
                requestMyTreeInfo(false);
                setForbidOperation(false);
              });
              // The level bar does not wait for the flight; its figures come with this reply.
              updateTreeLevelInfo(info["level"].asInt(), info["exp"].asInt64(), info["maxExp"].asInt64(1));
              playAddExpAnim(info["incExp"].asInt64());
            })
      .refused(*this,
               [this](int ret, const Json&) {
                 // Of the refusals only code 5 also fetches the own tree again; the others just
                 // lift the cover.
                 if (ret == 5) requestMyTreeInfo(false);
                 setForbidOperation(false);
               })
      .failed(*this, [this](int) { setForbidOperation(false); });
}

void MoneyTreePopup::requestCollectOtherCoin(TreeCoin& coin) {
  setForbidOperation(true);
  if (isPending("NewMoneyTree-giveOtherTree")) return;
  const int treeUid = *curTreeShowUid_;
  ui::Ref<TreeCoin> tapped(coin);
  send("NewMoneyTree-giveOtherTree",
       {{"moneyinfo", {{"money", coin.money()}, {"uid", coin.uid()}}}, {"frienduid", treeUid}}, false)
      .grantedAfterCancel(askBalance)
      .then(*this,
            [this, tapped, treeUid](const Json& info) {
              if (coinIsGone(tapped, treeUid)) return;
              // The two names differ by one letter: "temmoney" is the amount taken and shown as
              // the gain, "temoney" what remains on the coin.
              const std::int64_t taken = info["temmoney"].asInt64(), left = info["temoney"].asInt64();
              tapped->stopBob();
              tapped->riseGain(kind_.shown(taken));
              // The coin stays on the friend's tree with the rest. Its steal mark goes and its
              // face follows 0.4 s later.
              tapped->setMoney(left);
              tapped->run(sequence(delay(0.4s), call([this, tapped, left] {
                                     if (!tapped) return;
                                     tapped->removeStealMark();
                                     tapped->setFace(kind_.shown(left));
                                     tapped->bob(0s);
                                   })));
              // treeUid is still the tree on show when this runs, because a switch removes the
              // flight together with its callback. Fetching that tree again renews the comparison.
              playCoinMoveAvatarAnim(tapped->toWorld({}), [this, treeUid] {
                requestBaseInfo(false);
                requestRankList(false);
                tryRequestOtherTreeInfo(treeUid);
                setForbidOperation(false);
              });
            })
      .refused(*this,
               [this, treeUid](int ret, const Json&) {
                 // Fetches again only if the player is still at that tree; otherwise the reply
                 // would pull the view back to it.
                 if (ret == 5 && curTreeShowUid_ == treeUid) tryRequestOtherTreeInfo(treeUid);
                 setForbidOperation(false);
               })
      .failed(*this, [this](int) { setForbidOperation(false); });
}

// Flies four coins from a world position to the balance icon and runs done after the closing
// flash, about 2.8 s later. done does not run if dropAnimations removes the layer first.
void MoneyTreePopup::playCoinMoveAvatarAnim(Vec2 from, std::function<void()> done) {
  qv().sound.playSound(Audio::GAPLE_CHIPSFLY);
  // Flights share one layer, so dropAnimations can end them by removing a single node.
  if (!flights_) flights_ = add({.z = kFlightZ, .name = "tree.flights"});
  ui::Node& layer = *flights_;
  const Vec2 start = layer.toLocal(from);
  const Vec2 target{std::max(engine::screen().size.width, engine::kDesignWidth) / 2 - kTargetFromRight, kTargetY};
  // Set while the gain is on its way. If the flight is cut short, dropAnimations or onClearPopup
  // sees it and asks for the balance instead.
  creditLanding_ = true;
  // Held by a shared pointer because several nested callbacks carry it; it is emptied when it
  // runs, so done cannot run twice.
  const auto doneOnce = std::make_shared<std::function<void()>>([this, done = std::move(done)] {
    creditLanding_ = false;
    // The coins' landing asks for the balance.
    balanceDue_ = true;
    done();
  });
  for (int i = 1; i <= 4; ++i) {
    auto& coin = layer.add<Sprite>({.at = start, .name = "tree.flying"}, kind_.midIcon);
    coin.setOpacity(0);
    // Only the first coin sets off the burst, so four arrivals give one effect.
    const auto arrive = [layer = ui::Ref(layer), target, first = i == 1] {
      if (first && layer) layer->add<engine::Particles>({.at = target}, kArrival).removeWhenDone();
    };
    // Coin i starts to move at 0.1 * i + 0.1 s and flies for 1 s: the first lands at 1.2 s, the
    // last at 1.5 s.
    coin.run(sequence(delay(base::Seconds(0.1 * i)), fadeIn(0.1s), moveTo(1s, target), call(arrive), removeSelf()));
    auto& light = layer.add<Sprite>({.at = start}, kCoinLight);
    light.setOpacity(0);
    if (i > 1) {
      // The same delay as the coin's wait and fade together, so the light travels with its coin.
      light.run(sequence(delay(base::Seconds(0.1 * i + 0.1)), spawn(fadeIn(1s), moveTo(1s, target)), removeSelf()));
      continue;
    }
    // The first light also times the end: 0.2 + 1 + 1.2 = 2.4 s, well after the last coin, then
    // four flash frames of 0.1 s before done.
    light.run(sequence(
        delay(0.2s), spawn(fadeIn(1s), moveTo(1s, target)), delay(1.2s),
        call([this, layer = ui::Ref(layer), target, doneOnce] {
          if (!layer) return;
          auto& flash = layer->add<Sprite>({.at = target, .name = "tree.flash"}, base::fill(kind_.coinFlash, 1));
          flash.run(sequence(animate(engine::numberedFrames(kind_.coinFlash, 1, 4), 0.1s), call([doneOnce] {
                               // The function is swapped out before it is called, which leaves an
                               // empty one behind.
                               if (*doneOnce) std::exchange(*doneOnce, {})();
                             }),
                             removeSelf()));
        }),
        removeSelf()));
  }
}

void MoneyTreePopup::dropAnimations() {
  // Whatever waited for the end of these goes with them; the cover must not stay behind.
  if (flights_) {
    flights_->removeFromParent();
    setForbidOperation(false);
  }
  // A flag still set means the landing never ran, so the balance is asked for now. Clearing it
  // keeps onClearPopup from asking for the same flight again.
  if (std::exchange(creditLanding_, false)) qv().player.requestUserInfo();
  if (watering_) watering_->removeFromParent();
}

void MoneyTreePopup::onCanTapped() {
  // Must come first: requestWaterTree reads the uid, which is empty until a tree has been drawn.
  if (!curTreeShowUid_) return qv().tips.showTopTip(poker::text("MONEYTREE", "COME_TOMORROW"));
  if (!canWater_) return qv().tips.showTopTip(poker::text("MONEYTREE", "COME_TOMORROW"));
  requestWaterTree(showsOwnTree());
}

void MoneyTreePopup::requestWaterTree(bool own) {
  // The two commands are separate pending keys, so watering the own tree does not block watering a
  // friend's.
  const std::string command = own ? "NewMoneyTree-ownWaterTree" : "NewMoneyTree-otherWaterTree";
  if (isPending(command)) return;
  const int treeUid = *curTreeShowUid_;
  Json param = Json::object();
  if (!own) param.set("frienduid", treeUid);
  send(command, param, true).then(*this, [this, own, treeUid](const Json& info) {
    // After a switch of tree nothing of this reply is drawn, as its level, experience and flag
    // belong to the tree that was left.
    if (curTreeShowUid_ != treeUid) return;
    if (own || info["uid"].asInt() == treeUid) setCanWater(info["isWater"].asInt() == 1);
    // info is captured by value, because the animation ends long after the reply has been handled.
    playWaterAnim([this, own, treeUid, info] {
      if (curTreeShowUid_ != treeUid) return;
      playAddExpAnim(info["incExp"].asInt64());
      // Here the experience comes as "moneyExp", unlike the "exp" of the other replies.
      updateTreeLevelInfo(info["level"].asInt(), info["moneyExp"].asInt64(), info["maxExp"].asInt64(1));
      if (!own) updateVsWaterCountLbl(info["waterCount"].asString("0"));
      refreshWaterCoin(info);
      requestBaseInfo(false);
    });
  });
}

// Adds a can and a stream whose times are matched by hand. The can fades in and tilts by 0.7 s,
// just as the stream appears; the stream plays 5 frames of 0.1 s three times, 1.5 s, which is how
// long the can holds. After a fade and a pause done runs at 2.7 s. Changing one sequence means
// changing the other.
void MoneyTreePopup::playWaterAnim(std::function<void()> done) {
  if (!watering_) watering_ = add({.at = kTreeAt, .z = kFlightZ - 1, .name = "tree.watering"});
  auto& can = watering_->add<Sprite>({.at = kCanPour, .name = "tree.watering.can"}, Res::newmoneytree_can);
  can.setOpacity(0);
  auto& stream = watering_->add<Sprite>(
      {.at = kCanPour + Vec2{-52, -40}, .name = "tree.watering.stream", .visible = false}, "#tree_water_1.png");
  const auto frames = engine::numberedFrames("#tree_water_%s.png", 1, 5);
  stream.run(sequence(delay(0.7s), appear(), repeat(animate(frames, 0.1s), 3), removeSelf()));
  can.run(sequence(fadeIn(0.3s), rotateBy(0.4s, -45), delay(1.5s), fadeOut(0.3s), delay(0.2s), call(std::move(done)),
                   removeSelf()));
}

void MoneyTreePopup::refreshWaterCoin(const Json& info) {
  // Stored even if there is no coin to draw on, since requestCollectOwnCoin sends this figure.
  awardWaterMoney_ = info["waterMoney"].asInt64();
  if (!waterCoin_) return;
  // The cast holds because newTrunkNode puts nothing but a TreeCoin into waterCoin_.
  auto& coin = static_cast<TreeCoin&>(*waterCoin_);
  coin.setMoney(awardWaterMoney_);
  // The same rule as in newTrunkNode: an amount if there is one, else progress such as "3/5".
  coin.setFace(awardWaterMoney_ > 0 ? kind_.shown(awardWaterMoney_)
                                    : base::fill("%s/5", info["waterMoneyCount"].asInt()));
  // Makes the coin tappable again after it was taken and disabled. On a friend's tree it stays
  // disabled, whatever it holds.
  if (showsOwnTree() && awardWaterMoney_ > 0) coin.setEnabled(true);
}

}  // namespace tree
