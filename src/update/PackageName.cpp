#include "update/PackageName.h"

namespace update {
namespace {

using namespace PackageName;

struct Edition {
  std::string_view packageName;
  int id;
  std::string_view market;
  std::optional<std::string_view> selector;  // the iOS editions have none
};

constexpr Edition GIDCONFIG[] = {
    {TH_POKDENG, 300, "th", "pokdeng"},  {TH_DUMMY, 500, "th", "dummy"},   {TH_GAPLE, 700, "th", "gaple"},
    {TH_HILO, 600, "th", "hilo"},        {TH_QIUQIU, 800, "th", "qiuqiu"}, {TH_KING, 900, "th", "king"},
    {TH_SANGONG, 1000, "th", "sangong"}, {TH_YXX, 200, "th", "yxx"},       {ID_GAPLE, 710, "id", "zivurid"},
    {ID_QIUQIU, 810, "id", "idqiuqiu"},  {ID_HILO, 610, "id", "idhilo"},   {ID_TEXAS, 410, "id", "idtexas"},
    {EN_GAPLE, 721, "en", "engaple"},    {EN_TEXAS, 420, "en", "entexas"}, {EN_HILO, 620, "en", "enhilo"},
    {IOS_TH_GAPLE, 603, "th"},           {IOS_EN_GAPLE, 723, "en"},
};

}  // namespace

std::optional<std::string> packageNameOf(std::string_view market, std::string_view selector) {
  for (const auto& edition : GIDCONFIG) {
    if (edition.market == market && edition.selector == selector) return std::string(edition.packageName);
  }
  return std::nullopt;
}

std::optional<int> editionIdOf(std::string_view packageName) {
  for (const auto& edition : GIDCONFIG) {
    if (edition.packageName == packageName) return edition.id;
  }
  return std::nullopt;
}

}  // namespace update
