#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/Const.h"
#include "room/Types.h"
#include "room/anim/ChatBubbleAnim.h"

namespace room {

class ExpressionAnim;
class HddjAnim;

// Where a rising amount stands to its point.
enum class AmountAnchor { endsAt, startsAt, centred };

// The short effects that every table shows over its seats (RoomScene::effects). Positions are the scene's. Each effect
// removes itself, and none outlives the room.
class AnimManager : public Node {
 public:
  // Glyph sets as ui::NumberImage takes them.
  static constexpr std::string_view chipNumberPath1 = "#add_num_%s.png";
  static constexpr std::string_view kResultWinDigits = "#dice_result_add_%s.png";
  static constexpr std::string_view kResultLoseDigits = "#dice_result_minus_%s.png";

  AnimManager();

  void setBubbleLayout(BubbleLayout layout) { bubbleLayout_ = layout; }
  void playChatMsg(Vec2 position, const std::string& text, app::Const::Direction direction);
  void playExpression(Vec2 position, int expressionId);
  void playHddj(Vec2 from, Vec2 to, int propId, std::function<void()> onDone = {});
  // Without a picture for the gift nothing flies and nothing is called.
  void playSendGift(Vec2 from, Vec2 to, int giftId, std::function<void()> onLanded);
  // The envelope of a friend request.
  void playAddFriendAnim(Vec2 from, Vec2 to);

  static constexpr base::Seconds kAmountRise = 1.8s;

  // Signed and with all its digits.
  void playGapleAddMoneyResult(std::string_view digits, std::int64_t amount, Vec2 at, float scale = 1,
                               AmountAnchor anchor = AmountAnchor::centred);
  // The amount rises `rise` above `at` in `over` and goes; one that would leave the screen starts inside it.
  void playDiceMoneyResult(std::string_view digits, std::string_view text, Vec2 at, float scale = 1,
                           AmountAnchor anchor = AmountAnchor::centred, float rise = 30,
                           base::Seconds over = kAmountRise);
  // Shortened, in the two glyph sets above.
  void playAddMoney(std::int64_t amount, Vec2 at, float scale = 1);
  void playGapleAddMoney(std::int64_t amount, Vec2 at, float scale = 1);

  // Leaves the heart hidden, to be played again.
  static void playBankerHeartAnim(Sprite& heart, std::vector<Picture> frames, base::Seconds perFrame);
  static void mailerAnim(Node& envelope, Vec2 to);

 private:
  ExpressionAnim& expressions_;
  HddjAnim& hddjAnim_;
  BubbleLayout bubbleLayout_ = BubbleLayout::fitted;
};

}  // namespace room
