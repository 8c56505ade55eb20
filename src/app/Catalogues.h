#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/RoomList.h"
#include "base/Json.h"
#include "base/Lifetime.h"

// The server's rarely changing lists, kept in the settings store. A version is stored only together with its list, a
// failed fetch changes nothing, and a stored text that cannot be read counts as absent.
namespace app::catalogues {

using Version = std::optional<std::string>;

std::optional<RoomList> roomList();
bool hasRoomList(std::string_view version);
// Then sets the bankruptcy thresholds and refreshes the lobbies.
void getRoomInfo(Version version = {});
void initRoomBankrupts(const RoomList& list);

base::Json broadcastTemplates();
void getBroadcastConfig(Version version = {});

// By gift id as text.
base::Json gifts();
bool hasGifts(std::string_view version);
void getGiftConfig(Version version = {});

// `method` is "point" or "gold".
base::Json pointsMall(std::string_view method);
bool hasPointsMall(std::string_view method, std::string_view version);
// Then pushes EVT_UPDATE_POINTS_GOODS.
void getPointsMallInfo(std::string_view method, Version version = {});

// The feature switches of these names; they are not stored.
void getConfigByField(const base::Json& fields, const base::Owner& owner,
                      std::function<void(const base::Json&)> callback);

}  // namespace app::catalogues
