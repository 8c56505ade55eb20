/*
 * Asks the server for the player's count of a single prop. The request takes a list of ids, and
 * the reply is keyed by id.
 */
#include "app/speaker/LoudspeakerProp.h"

#include "app/Services.h"
#include "app/net/WebApi.h"

namespace app {

void requestLoudspeakerCount(const base::Owner& owner, std::function<void(std::int64_t)> callback) {
  qv().web.call("User-propsNum", {{"propsId", base::Json::array({kLoudspeakerProp})}})
      .then(owner, [callback = std::move(callback)](const base::Json& info) {
        // The key is the id as text, here "1000".
        callback(info[std::to_string(kLoudspeakerProp)].asInt64());
      });
}

}  // namespace app
