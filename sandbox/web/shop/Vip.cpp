/*
 * Keeps the running total of what an account has paid, derives its level from it and describes
 * both for the client. The total lives in the account's extra data and the level in its vip field;
 * countPayment moves the two together, while the other functions here only read them. Thresholds,
 * percentages and gifts all come from one table.
 */
#include "sandbox/web/shop/Vip.h"

#include <algorithm>

#include "base/Text.h"
#include "sandbox/web/Mail.h"
#include "sandbox/web/shop/Products.h"

namespace sandbox::shop {
namespace {

using base::Json;

// The index is the level, so row 0 must stay for those who have paid too little. The dollars must
// rise from row to row, because countPayment stops at the first threshold that is not met.
constexpr VipLevel kLevels[] = {
    {0, 0, 0, 0, 0},
    {5, 5, 0, 10, 20'000},
    {20, 10, 2, 20, 80'000},
    {50, 15, 4, 30, 200'000},
    {100, 20, 6, 40, 500'000},
    {250, 30, 8, 50, 1'500'000},
    {500, 40, 10, 60, 3'000'000},
    {1000, 50, 12, 80, 8'000'000},
    {2500, 80, 15, 100, 25'000'000},
};
constexpr int kHighest = std::ssize(kLevels) - 1;
constexpr int kNoteHighest = 2, kNoteNormal = 3;
constexpr Wording kReachedLevel{"ยินดีด้วย! คุณได้เลื่อนเป็น VIP %s รับของขวัญประจำระดับได้เลย",
                                "Selamat! Kamu naik ke VIP %s. Ambil hadiah levelmu.",
                                "Congratulations! You have reached VIP %s. Here is your level gift."};

struct Help {
  const char *title, *text;
};
// In the order of Market.
constexpr Help kHelp[] = {
    {"กติกา VIP",
     "1. ทุกการซื้อจะนับรวมเป็นระดับ VIP ของคุณ\n2. โบนัสเติมเงินจะเพิ่มให้ทุกครั้งที่ซื้อชิป\n"
     "3. โบนัสชิปช่วยเหลือจะเพิ่มให้เมื่อรับชิปช่วยเหลือฟรี\n4. ของขวัญประจำระดับส่งถึงกล่องข้อความเมื่อเลื่อนขั้น ขั้นละหนึ่งครั้ง"},
    {"Aturan VIP",
     "1. Setiap pembelian dihitung untuk level VIP kamu.\n2. Bonus top up ditambahkan pada setiap pembelian chip.\n"
     "3. Bonus bantuan ditambahkan pada chip bantuan gratis.\n4. Hadiah level dikirim sekali ke kotak pesan, saat "
     "level tercapai."},
    {"How VIP works",
     "1. Every purchase counts towards your VIP level.\n2. The top-up bonus is added to all the chips you buy.\n"
     "3. The relief bonus is added to your free relief chips.\n4. Each level's gift comes once to your messages, when "
     "you reach it."},
};

// The clamp keeps a stored level outside 0 to 8 from indexing past the table.
int levelOf(const Account& account) { return std::clamp(account.vip, 0, kHighest); }

Json privileges() {
  Json all;
  for (int level = 1; level <= kHighest; ++level) {
    // Percentages leave as fractions keyed by the level's text: level 2 gives 0.1 for sign and
    // 0.02 for pay. The division by 100.0 matters, as integer division would cut both to 0.
    const auto at = [level](Json value) { return Json{{base::toText(level), std::move(value)}}; };
    const VipLevel& gives = kLevels[level];
    all.merge({{"sign", at(gives.signPercent / 100.0)},
               {"pay", at(gives.payPercent / 100.0)},
               {"bankrupt", at(gives.bankruptPercent / 100.0)},
               {"reached", at(gives.gift)}});
  }
  return all;
}

}  // namespace

std::int64_t paidOf(const Account& account) { return account.extra["paid"].asInt64(); }

const VipLevel& vipLevelOf(const Account& account) { return kLevels[levelOf(account)]; }

void countPayment(Sandbox& sandbox, Account& account, int dollars) {
  const std::int64_t paid = paidOf(account) + dollars;
  account.extra.set("paid", paid);
  // Starts above the present level, so no gift is sent twice, and climbs one level at a time, so a
  // large payment earns each gift on the way. With 4 paid at level 0, a payment of 50 makes 54 and
  // mails the gifts of levels 1, 2 and 3.
  for (int next = levelOf(account) + 1; next <= kHighest && paid >= kLevels[next].dollars; ++next) {
    account.vip = next;
    mailReward(sandbox, account, base::fill(kReachedLevel.in(account.market()), next), kLevels[next].gift);
  }
}

Json vipConfiguration(const Account& account) {
  const int level = levelOf(account);
  const Help& help = kHelp[static_cast<int>(account.market())];
  Json info{{"privilege", privileges()},
            {"vip", level},
            {"title", help.title},
            {"desc", help.text},
            {"type", level == kHighest ? kNoteHighest : kNoteNormal}};
  // The top level has no next row to read. Below it, a player at level 1 with 12 paid gets an aim
  // of 20 and 8 still to pay, each put through localAmount.
  if (level == kHighest) return info;
  const int aim = kLevels[level + 1].dollars;
  return info.set("nextAim", localAmount(account.market(), aim))
      .set("payAim", localAmount(account.market(), aim - paidOf(account)));
}

}  // namespace sandbox::shop
