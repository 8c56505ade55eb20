#pragma once

#include <string>
#include <string_view>

// Small operations that several features share.
namespace app::Util {

// An icon that is a web address stands as playerPictureUrl() lets it; any other is a path below the image base address.
std::string getIconUrl(std::string_view icon);
// A picture's full address from another player, which every client at a table or in a list fetches: itself when it is
// public or on the image host, else empty.
std::string playerPictureUrl(std::string_view address);
// A path below the image base address, as long as it stays on that host; else empty.
std::string hostedPictureUrl(std::string_view icon);
// The JSON that describes the player to a table. After a follow the first one carries `watch`.
std::string getUserInfo();
// The shop's marker for a currency code.
std::string getCurrency(std::string_view currency);
// The gold rooms' form of a picture path.
std::string formatVipRes(std::string_view resPath);
// Shows a rewarded video and claims its chips.
void playVideoAd();

// Today where the player is, as 20250115.
std::string localDate();
// Hands a web or store address to the system, and refuses anything else.
bool openLink(std::string_view address);

}  // namespace app::Util
