#pragma once

#include <concepts>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"

// The ready-made actions and easings. Source files say `using namespace engine::actions;`.
namespace engine::actions {

Action moveTo(base::Seconds duration, Vec2 position);
Action moveBy(base::Seconds duration, Vec2 offset);
Action scaleTo(base::Seconds duration, float scale);
Action scaleTo(base::Seconds duration, float scaleX, float scaleY);
Action rotateTo(base::Seconds duration, float degrees);  // the short way round
Action rotateBy(base::Seconds duration, float degrees);
Action fadeTo(base::Seconds duration, float opacity);  // 0 to 255
Action fadeIn(base::Seconds duration);
Action fadeOut(base::Seconds duration);
Action tintTo(base::Seconds duration, Color color);
Action bezierTo(base::Seconds duration, Vec2 control1, Vec2 control2, Vec2 end);
// About the vertical axis: 0 faces the player, 90 is edge on.
Action turn(base::Seconds duration, float fromDegrees, float toDegrees);
// Anything else: `apply` gets the share of the way, exactly 1 at the end.
Action tween(base::Seconds duration, std::function<void(Node&, float)> apply);

Action delay(base::Seconds duration);
Action call(std::function<void()> callback);
Action appear();
Action vanish();
Action removeSelf();

Action sequence(std::vector<Action> parts);
Action spawn(std::vector<Action> parts);  // side by side
Action repeat(Action action, int times);
Action forever(Action action);

std::vector<Action> listOf(std::same_as<Action> auto... parts) {
  std::vector<Action> list;
  (list.push_back(std::move(parts)), ...);
  return list;
}
Action sequence(std::same_as<Action> auto... parts) { return sequence(listOf(std::move(parts)...)); }
Action spawn(std::same_as<Action> auto... parts) { return spawn(listOf(std::move(parts)...)); }

float backIn(float t);
float backOut(float t);
float backInOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
Easing easeIn(float rate);
Easing easeOut(float rate);
Easing easeInOut(float rate);

}  // namespace engine::actions
