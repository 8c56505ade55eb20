/*
 * Holds the fixed shelves of the two malls and words them for each market. A method name picks one
 * of two constant tables, and the catalogue walks that table, asking each entry for its name, way
 * and operators in the given market. Nothing here writes to the tables, so a catalogue depends on
 * its two arguments alone and is built afresh on each call.
 */
#include "sandbox/web/mall/Goods.h"

#include "base/Text.h"
#include "sandbox/web/Amounts.h"

namespace sandbox::mall {
namespace {

using base::Json;

// The one wording here with a placeholder: nameIn() fills it for goods of kind kChips, so each
// language needs its %s.
constexpr Wording kChipsName{"%s ชิป", "%s chip", "%s chips"};
constexpr Wording kSmallTopUp{"เติมเงิน 50 บาท", "Pulsa 10.000", "$2 top-up"};
constexpr Wording kLargeTopUp{"เติมเงิน 100 บาท", "Pulsa 25.000", "$5 top-up"};
constexpr Wording kLoudspeakers{"ลำโพง 3 อัน", "3 pengeras suara", "3 loudspeakers"};
constexpr Wording kBear{"ตุ๊กตาหมี", "Boneka beruang", "Teddy bear"};
constexpr Wording kHeadphones{"หูฟังไร้สาย", "Headphone nirkabel", "Wireless headphones"};
constexpr Wording kWatch{"นาฬิกาข้อมือ", "Jam tangan", "Wristwatch"};
constexpr Wording kPhone{"สมาร์ทโฟน", "Ponsel pintar", "Smartphone"};
constexpr Wording kScooter{"สกู๊ตเตอร์ (เร็วๆนี้)", "Skuter (segera hadir)", "Scooter (coming soon)"};

// Rows without field names follow the member order of Goods. In row 102, 300 is the price, 40 the
// stock, and the two zeros are chips and loudspeakers. A member added before `operators` would
// shift the figures of these rows.
constexpr Goods kForPoints[] = {
    {.id = 101, .cid = kChips, .name = kChipsName, .picture = "chips", .price = 100, .chips = 10'000},
    {102, kPhoneCard, kSmallTopUp, "topup", 300, 40, 0, 0, kSentToPhone, "12"},
    {103, kDelivered, kBear, "bear", 500, 12},
    {104, kDelivered, kHeadphones, "headphones", 4'000, 0},
    {.id = 105,
     .cid = kOrdinary,
     .name = kLoudspeakers,
     .picture = "speaker",
     .price = 50,
     .stock = 200,
     .loudspeakers = 3},
    {106, kPhoneCard, kLargeTopUp, "topup_large", 550, 25, 0, 0, kNumberOnly, "2"},
    {.id = 107, .cid = kChips, .name = kChipsName, .picture = "chips_large", .price = 1'000, .chips = 120'000},
    {108, kDelivered, kPhone, "phone", 60'000, 2},
    {109, kDisplayOnly, kScooter, "scooter", 500'000, 1},
};

// The ids start at 201 and so never meet those of the points table, even where both sell the same
// prize.
constexpr Goods kForGold[] = {
    {.id = 201, .cid = kChips, .name = kChipsName, .picture = "chips", .price = 250, .chips = 10'000},
    {202, kPhoneCard, kSmallTopUp, "topup", 1'000, 60, 0, 0, kSentToPhone, "123"},
    {203, kDelivered, kBear, "bear", 2'000, 8},
    {204, kDelivered, kWatch, "watch", 80'000, 3},
    {.id = 205, .cid = kChips, .name = kChipsName, .picture = "chips_large", .price = 2'500, .chips = 120'000},
    {206, kDelivered, kPhone, "phone", 1'500'000, 0},
};

constexpr Wording kRuleTitle{"กติกาการแลก", "Aturan penukaran", "How exchanges work"};
// The 3 exchanges a day are plain text in each language, so a change of the limit has to be
// written in all three.
constexpr Wording kRules{
    "1. เลือกของรางวัลแล้วแตะที่ราคา\n2. ชิปและไอเทมจะเข้าบัญชีทันที\n3. การเติมเงินต้องกรอกเบอร์โทร ส่วนสินค้าต้องกรอกที่อยู่\n"
    "4. แลกของรางวัลแต่ละอย่างได้วันละ 3 ครั้ง\n5. นี่คือเซิร์ฟเวอร์จำลอง ไม่มีการเติมเงินหรือจัดส่งจริง",
    "1. Pilih hadiah, lalu ketuk harganya.\n2. Chip dan item langsung masuk ke akunmu.\n"
    "3. Pulsa memerlukan nomor ponsel, barang memerlukan alamat.\n4. Setiap hadiah dapat ditukar 3 kali sehari.\n"
    "5. Ini server tiruan: tidak ada pulsa atau barang yang benar-benar dikirim.",
    "1. Pick a prize and tap its price.\n2. Chips and props reach your account at once.\n"
    "3. A top-up needs your phone number, a parcel your address.\n4. Each prize can be exchanged 3 times a day.\n"
    "5. This is a stand-in server: no top-up or parcel is really sent."};

}  // namespace

std::string_view Goods::operatorsIn(Market market) const { return market == Market::th ? operators : ""; }

// Without a known operator a phone card can only be sent to the number. Row 102 is thus
// kSentToPhone in Thailand and kNumberOnly elsewhere, while other kinds keep their own way.
Way Goods::wayIn(Market market) const { return cid == kPhoneCard && market != Market::th ? kNumberOnly : way; }

bool Goods::takes(int telco, Market market) const {
  const std::string_view known = operatorsIn(market);
  if (known.empty()) return telco == 0;
  // With operators "12", codes 1 and 2 pass, and 0 and 3 do not. The range is checked before the
  // cast because a larger number could narrow to a valid digit: with 8-bit characters, 257 would
  // become '1'.
  return telco >= 1 && telco <= 9 && known.find(static_cast<char>('0' + telco)) != std::string_view::npos;
}

std::string Goods::nameIn(Market market) const {
  return cid == kChips ? base::fill(name.in(market), chipsText(chips)) : name.in(market);
}

// The spans point into constant tables that live as long as the program, so callers may keep them.
std::span<const Goods> goodsOf(std::string_view method) {
  if (method == "point") return kForPoints;
  if (method == "gold") return kForGold;
  return {};
}

// An unknown method still gives a full reply: an empty list beside the title and text of the
// rules.
Json catalogue(std::string_view method, Market market) {
  Json list = Json::array();
  for (const Goods& goods : goodsOf(method)) {
    Json telco = Json::array();
    // Each character is one operator, so "12" becomes [1, 2], and goods without operators get an
    // empty array.
    for (const char code : goods.operatorsIn(market)) telco.push(code - '0');
    list.push({{"id", goods.id},
               {"name", goods.nameIn(market)},
               {"num", goods.price},
               {"cid", int{goods.cid}},
               {"way", int{goods.wayIn(market)}},
               {"telco", telco},
               {"icon", base::fill("goods/%s.png", goods.picture)}});
  }
  return {{"list", list}, {"ruleTitle", kRuleTitle.in(market)}, {"ruleContent", kRules.in(market)}};
}

}  // namespace sandbox::mall
