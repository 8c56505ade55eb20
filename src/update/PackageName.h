#pragma once

#include <optional>
#include <string>
#include <string_view>

// The application identifiers of the editions; each edition is a store application of its own.
namespace update {

namespace PackageName {
inline constexpr std::string_view TH_DUMMY = "com.example.parlor.th.dummy";
inline constexpr std::string_view TH_GAPLE = "com.example.parlor.th.gaple";
inline constexpr std::string_view TH_HILO = "com.example.parlor.th.hilo";
inline constexpr std::string_view TH_POKDENG = "com.example.parlor.th.pokdeng";
inline constexpr std::string_view TH_QIUQIU = "com.example.parlor.th.qiuqiu";
inline constexpr std::string_view TH_KING = "com.example.parlor.th.king";
inline constexpr std::string_view TH_SANGONG = "com.example.parlor.th.sangong";
inline constexpr std::string_view TH_YXX = "com.example.parlor.th.yxx";
inline constexpr std::string_view ID_GAPLE = "com.example.parlor.id.gaple";
inline constexpr std::string_view ID_QIUQIU = "com.example.parlor.id.qiuqiu";
inline constexpr std::string_view ID_HILO = "com.example.parlor.id.hilo";
inline constexpr std::string_view ID_TEXAS = "com.example.parlor.id.texas";
inline constexpr std::string_view EN_GAPLE = "com.example.parlor.en.gaple";
inline constexpr std::string_view EN_TEXAS = "com.example.parlor.en.texas";
inline constexpr std::string_view EN_HILO = "com.example.parlor.en.hilo";
inline constexpr std::string_view IOS_TH_GAPLE = "com.example.parlor.ios.th.gaple";
inline constexpr std::string_view IOS_EN_GAPLE = "com.example.parlor.ios.en.gaple";
}  // namespace PackageName

// The identifier that a market ("th", "id", "en") and its edition selector name.
std::optional<std::string> packageNameOf(std::string_view market, std::string_view selector);
// The edition id that goes to the servers.
std::optional<int> editionIdOf(std::string_view packageName);

}  // namespace update
