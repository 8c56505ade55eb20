/*
 * Declares the events that parts of the app send each other over the bus, so that sender and
 * listener need not know one another. The template argument is the payload's type; with none, the
 * event is a bare signal and a listener has to fetch what it needs itself. As inline constexpr
 * variables, the events are single objects shared by all the files that include them. The small
 * structs and enums give names to what the payloads hold.
 */
#pragma once

#include <optional>
#include <string>

#include "core/Event.h"
#include "protocol/Packet.h"
#include "ui/Events.h"

// The app's events on the bus, each with the type of what it carries.
namespace app::events {

// roomList is sent after a fetched room list has been stored, so a lobby can read the new list at
// once. The enum is scoped, so its numbers need an explicit conversion.
enum class LobbyUpdate { balance = 1, roomList = 2 };
enum class ServerSet { test = 1, release = 2 };
enum class Lewat { passEnded = 1, newHand = 2, autoPlayEnded = 3 };

struct MoneyTreeNews {
  int redPoint = 0;
};

// The optional keeps "no game chosen" apart from an id of 0.
struct EnterRoom {
  std::optional<int> roomId;  // a game id; without one, the hall's first game
};

// Both are user ids: the player who asks and the one who is asked.
struct FriendRequest {
  int fromuid = 0, touid = 0;
};

// App life
inline constexpr poker::Event<> EVT_ENTER_BACKGROUND{"EVT_ENTER_BACKGROUND"};
inline constexpr poker::Event<> EVT_ENTER_FOREGROUND{"EVT_ENTER_FOREGROUND"};

// The own user record
inline constexpr poker::Event<> EVT_USERINFO_UPDATE{"EVT_USERINFO_UPDATE"};
inline constexpr poker::Event<> EVT_REQUEST_USERINFO{"EVT_REQUEST_USERINFO"};
inline constexpr poker::Event<> EVT_USERINFO{"EVT_USERINFO"};
inline constexpr poker::Event<> EVT_WEARGIFT{"EVT_WEARGIFT"};

// Red points and notices of the hall
inline constexpr poker::Event<> EVT_NEW{"EVT_NEW"};
inline constexpr poker::Event<> EVT_NEW_HIDE{"EVT_NEW_HIDE"};
inline constexpr poker::Event<> EVT_FEEDBACK_NEW{"EVT_FEEDBACK_NEW"};
inline constexpr poker::Event<MoneyTreeNews> EVT_MONEYTREE_NEW{"EVT_MONEYTREE_NEW"};
inline constexpr poker::Event<> PULL_MONEY_TREE_REDPOINT{"PULL_MONEY_TREE_REDPOINT"};
inline constexpr poker::Event<> EVT_UPDATE_TASK_NEW{"EVT_UPDATE_TASK_NEW"};
inline constexpr poker::Event<> EVT_SYS_NOTICE{"EVT_SYS_NOTICE"};
inline constexpr poker::Event<> EVT_SETTING_NEW{"EVT_SETTING_NEW"};
inline constexpr poker::Event<> EVT_FRIEND_NEW{"EVT_FRIEND_NEW"};
inline constexpr poker::Event<> EVT_PUSH{"EVT_PUSH"};

// Lobby refresh
inline constexpr poker::Event<LobbyUpdate> DICE_LOBBY_UPDATE{"DICE_LOBBY_UPDATE"};
// The lobby events share one payload type, which lets refreshLobbies loop over them. A new one has
// to be added to that loop as well, or its lobby is left out.
inline constexpr poker::Event<LobbyUpdate> YXX_LOBBY_UPDATE{"YXX_LOBBY_UPDATE"};
inline constexpr poker::Event<LobbyUpdate> TEXAS_LOBBY_UPDATE{"TEXAS_LOBBY_UPDATE"};
inline constexpr poker::Event<LobbyUpdate> DUMMY_LOBBY_UPDATE{"DUMMY_LOBBY_UPDATE"};
inline constexpr poker::Event<LobbyUpdate> POKDENG_LOBBY_UPDATE{"POKDENG_LOBBY_UPDATE"};
// Pushes all five.
void refreshLobbies(LobbyUpdate mtype);

// Room refresh, after the user record was refreshed
inline constexpr poker::Event<> DICE_ROOM_UPDATE{"DICE_ROOM_UPDATE"};
inline constexpr poker::Event<> YXX_ROOM_UPDATE{"YXX_ROOM_UPDATE"};
inline constexpr poker::Event<> DUMMY_ROOM_UPDATE{"DUMMY_ROOM_UPDATE"};
inline constexpr poker::Event<> POKDENG_ROOM_UPDATE{"POKDENG_ROOM_UPDATE"};
// This game and the next have no lobby event above, so refreshLobbies does not reach them.
inline constexpr poker::Event<> GAPLE_ROOM_UPDATE{"GAPLE_ROOM_UPDATE"};
inline constexpr poker::Event<> QIUQIU_ROOM_UPDATE{"QIUQIU_ROOM_UPDATE"};
inline constexpr poker::Event<> TEXAS_ROOM_UPDATE{"TEXAS_ROOM_UPDATE"};

// Shop and malls
inline constexpr poker::Event<> MALL_UPDATE{"MALL_UPDATE"};
// Pushed after a fetched points mall list has been stored. It does not tell which method's list
// changed, so a listener reads the one it shows.
inline constexpr poker::Event<> EVT_UPDATE_POINTS_GOODS{"EVT_UPDATE_POINTS_GOODS"};
using ui::EVT_SHARE_INPUT_STATE;

// Between hall, lobbies and rooms
inline constexpr poker::Event<EnterRoom> EVT_ENTER_ROOM{"EVT_ENTER_ROOM"};
inline constexpr poker::Event<> EVT_OUT_LOBBY{"EVT_OUT_LOBBY"};
inline constexpr poker::Event<> EXIT_ROOM{"EXIT_ROOM"};

// Friends
inline constexpr poker::Event<> EVT_ADD_FRIEND{"EVT_ADD_FRIEND"};
// Pushed once the server has confirmed a removal. It names no user, so a listener must know who it
// was or load its list again.
inline constexpr poker::Event<> EVT_DELETE_FRIEND{"EVT_DELETE_FRIEND"};
// Pushed for a friend request sent with a game id above 0, whichever game that is; without one the
// player sees a tip instead.
inline constexpr poker::Event<FriendRequest> EVT_GAPLE_ADD_FRIEND{"EVT_GAPLE_ADD_FRIEND"};
inline constexpr poker::Event<> EVT_CHOOSEFRIEND{"EVT_CHOOSEFRIEND"};

// Login scene
inline constexpr poker::Event<> EVT_HOT_UPDATE{"EVT_HOT_UPDATE"};
inline constexpr poker::Event<ServerSet> EVT_SERVER_SET{"EVT_SERVER_SET"};

// Room play
inline constexpr poker::Event<> EVT_DICE_SHOW_HISTORY_BTN{"EVT_DICE_SHOW_HISTORY_BTN"};
inline constexpr poker::Event<Lewat> GAPLE_LEWAT{"GAPLE_LEWAT"};

// Slot machines
inline constexpr poker::Event<protocol::Packet> SLOT_PLAY_RESULT{"SLOT_PLAY_RESULT"};
inline constexpr poker::Event<> SLOT_BUY_RESULT{"SLOT_BUY_RESULT"};
// Hands over the whole packet, unlike SLOT_BUY_RESULT above, whose listeners get only the signal.
inline constexpr poker::Event<protocol::Packet> SLOT_BUY_CONFIG{"SLOT_BUY_CONFIG"};
inline constexpr poker::Event<> SLOT_BTN_ENABLE{"SLOT_BTN_ENABLE"};
inline constexpr poker::Event<protocol::Packet> SLOT_FREESPINS{"SLOT_FREESPINS"};
inline constexpr poker::Event<> SLOT_RECONNECT_UPDATE{"SLOT_RECONNECT_UPDATE"};
inline constexpr poker::Event<protocol::Packet> SLOT_SMALL_PLAY_RESULT{"SLOT_SMALL_PLAY_RESULT"};
inline constexpr poker::Event<protocol::Packet> SLOT_SMALL_CONFIG{"SLOT_SMALL_CONFIG"};

}  // namespace app::events
