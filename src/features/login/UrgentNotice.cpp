#include "features/login/UrgentNotice.h"

#include "app/Services.h"
#include "app/Util.h"
#include "base/Digest.h"
#include "ui/CommonPopup.h"

namespace login {
namespace {

constexpr int kShowingsInAll = 2, kShowingsPerDay = 1;

std::string allTimeKey(const std::string& text) { return base::md5Hex(text); }

std::string todayKey(const std::string& text) { return base::md5Hex(app::Util::localDate() + text); }

void addNoticeWindowCount(const std::string& text) {
  for (const std::string& key : {allTimeKey(text), todayKey(text)})
    qv().state.putInt(key, qv().state.getInt64(key) + 1);
}

}  // namespace

bool canShowNoticeWindow(const std::string& text) {
  return qv().state.getInt(allTimeKey(text)) < kShowingsInAll && qv().state.getInt(todayKey(text)) < kShowingsPerDay;
}

void showNoticeWindow(const std::string& text, std::function<void()> onClosed) {
  addNoticeWindowCount(text);
  ui::show<ui::CommonPopup>({.text = text,
                             .titleRes = Res::urgent_notice_title,
                             .btnStr = {.OK = poker::text("NOTICE", "BTNTXT")},
                             .okCallbak = [text] { addNoticeWindowCount(text); },
                             .hideCallback = std::move(onClosed)});
}

}  // namespace login
