/*
 * Fetches the server's lists over the web API and keeps each as encoded text beside its version in
 * the settings store. A has function tells whether the stored copy is of the wanted version, and a
 * get function starts a fetch whose reply is checked, written and only then announced. Readers
 * decode the stored text anew on each call.
 */
#include "app/Catalogues.h"

#include "app/Const.h"
#include "app/Events.h"
#include "app/Services.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerManager.h"

namespace app::catalogues {
namespace {

using base::Json;

// Where one catalogue and its version are stored.
struct Shelf {
  std::string infoKey, versionKey;

  Json read() const { return Json::decode(qv().state.getString(infoKey)); }

  // The text must also decode to a table, so a damaged copy with the right version counts as
  // missing. An empty version matches nothing, even if none was ever stored.
  bool holds(std::string_view version) const {
    return !version.empty() && qv().state.getString(versionKey) == version && read().isTable();
  }

  // The list goes first: a kill in between only costs another fetch.
  void write(const Json& info, const Version& version) const {
    qv().state.putString(infoKey, info.encode());
    if (version) qv().state.putString(versionKey, *version);
  }
};

// These are built at start-up from constant texts alone; the settings store is not touched until a
// shelf is read or written.
const Shelf kRoomList{Const::KEY_ROOM_LIST_INFO, Const::KEY_ROOM_LIST_VERSION};
const Shelf kBroadcasts{Const::KEY_BROADCAST_INFO, Const::KEY_BROADCAST_VERSION};
const Shelf kGifts{Const::KEY_GIFT_INFO, Const::KEY_GIFT_VERSION};

// The method ends both keys, so the lists of "point" and "gold" do not overwrite each other.
Shelf mallShelf(std::string_view method) {
  return {Const::KEY_POINTSMALL_INFO + std::string(method), Const::KEY_POINTSMALL_VERSION + std::string(method)};
}

}  // namespace

std::optional<RoomList> roomList() { return RoomList::from(kRoomList.read()); }

// A table of the right version is not enough here: it must also parse as a RoomList.
bool hasRoomList(std::string_view version) { return kRoomList.holds(version) && roomList(); }

void getRoomInfo(Version version) {
  qv().web.call("Room-getAllRoomList", {{"gid", qv().player.getGid()}}).apply([version](const Json& info) {
    const auto list = RoomList::from(info);
    // A reply that does not parse leaves the stored list, the thresholds and the lobbies as they
    // were.
    if (!list) return;
    kRoomList.write(info, version);
    initRoomBankrupts(*list);
    // Comes last, so that a lobby reading the list on this event finds the new one.
    events::refreshLobbies(events::LobbyUpdate::roomList);
  });
}

void initRoomBankrupts(const RoomList& list) {
  for (const Json& game : qv().player.getGameList().items()) {
    const int gameId = game["gameid"].asInt();
    if (const auto levels = list.levels(gameId); !levels.empty()) {
      // The threshold is the leastTake of the first level; a game without levels keeps the one it
      // has.
      qv().player.setRoomBankrupt(gameId, levels.front().leastTake());
    }
  }
}

Json broadcastTemplates() { return kBroadcasts.read(); }

void getBroadcastConfig(Version version) {
  qv().web.call("Config-broadcast").apply([version](const Json& info) {
    // The stored and the shared copy change together; a reply that is no table touches neither.
    if (!info.isTable()) return;
    kBroadcasts.write(info, version);
    qv().consts.broadcastConfig = info;
  });
}

Json gifts() { return kGifts.read(); }

bool hasGifts(std::string_view version) { return kGifts.holds(version); }

void getGiftConfig(Version version) {
  qv().web.call("Gift-config").apply([version](const Json& info) {
    if (info.isTable()) kGifts.write(info, version);
  });
}

Json pointsMall(std::string_view method) { return mallShelf(method).read(); }

bool hasPointsMall(std::string_view method, std::string_view version) { return mallShelf(method).holds(version); }

void getPointsMallInfo(std::string_view method, Version version) {
  // The handler captures a shelf with strings of its own, because method is only a view and its
  // text may be gone when the reply comes.
  qv().web.call("Pointshop-getList", {{"method", method}})
      .apply([shelf = mallShelf(method), version](const Json& info) {
        if (!info.isTable()) return;
        // A mall reads only the start of its list, and each reading of the shelf decodes all that the shelf holds.
        shelf.write(info["list"].size() > kMostRows ? Json(info).set("list", firstRows(info["list"])) : info, version);
        // The event carries no list, so it must follow the write for a listener to read the new
        // one from the shelf.
        qv().bus.pushEvent(events::EVT_UPDATE_POINTS_GOODS);
      });
}

void getConfigByField(const Json& fields, const base::Owner& owner, std::function<void(const Json&)> callback) {
  // Null fields are sent as an empty array, so the parameter is always present.
  qv().web.call("Config-switchs", {{"field", fields.isNull() ? Json::array() : fields}})
      .then(owner, std::move(callback));
}

}  // namespace app::catalogues
