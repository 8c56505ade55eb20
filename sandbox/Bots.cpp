/*
 * Makes bots from nothing but a market and an index. The index picks the name, the gender and the
 * picture, while the uid made from it seeds a generator that draws the experience, the balances
 * and the game records. Nothing about a bot therefore has to be stored for it to come back the
 * same.
 */
#include "sandbox/Bots.h"

#include <array>

#include "base/Random.h"
#include "base/Text.h"

namespace sandbox {
namespace {

// Market::th starts at 500001, Market::id at 600001 and Market::en at 700001. An index of 100000
// or more would run into the next market's uids.
constexpr int kFirstBotUid = 500001, kUidsPerMarket = 100000;
constexpr int kAvatarsPerGender = 15;  // the odd numbers are women; one for each resident bot, so a table has no twins

struct Style {
  int gid;
  // A man must stand at each even place and a woman at each odd one, because makeBot() takes the
  // gender from the index's parity.
  std::array<const char*, 30> names;  // men and women by turns
};

// In the order of Market.
constexpr std::array<Style, 3> kStyles{{
    {700, {"สมชาย", "น้องฝน",  "พี่ต้น",  "มะลิ",   "Bank",  "แพรวา", "เสี่ยโอ๋", "Ploy",  "ธนากร", "เจ๊นก",
           "ลุงชัย",  "น้ำหวาน", "Golf", "กุ้งนาง", "วีระ",   "Mint",  "บอย",   "สายใจ", "เอกชัย", "ใบเตย",
           "Nut",   "ส้มโอ",   "ก้อง",  "อรทัย",  "ป๋าเทพ", "Fah",   "ณัฐพล",  "ชมพู่",   "เต้ย",   "ขวัญข้าว"}},
    {710, {"Budi",  "Siti Aminah", "Agus",      "Dewi",   "Bang Jali", "Putri",      "Eko P.", "Mbak Sri",
           "Rizky", "Ayu",         "Pak Harto", "Indah",  "Wahyu",     "Neng Lilis", "Dimas",  "Ratna",
           "Asep",  "Fitri",       "Mas Joko",  "Wulan",  "Ucok",      "Nurul",      "Hendra", "Bu Tini",
           "Made",  "Citra",       "Fajar",     "Melati", "Yusuf",     "Intan"}},
    {720,
     {"Oliver", "Emma",  "Big Mike",  "Sophie", "Jack",   "Lady Luck", "Marcus", "Chloe",   "Ace Danny", "Grace",
      "Theo",   "Mia",   "Uncle Ray", "Hannah", "Liam",   "Ruby",      "Victor", "Zoe",     "Sam",       "Queen Bea",
      "Noah",   "Priya", "Lucky Leo", "Nina",   "Carlos", "Ellie",     "Ben",    "Jasmine", "Owen",      "Rosa"}},
}};

}  // namespace

Account makeBot(Market market, int index) {
  // The enum's value is the place in kStyles, so reordering either one alone would mix up the
  // markets.
  const Style& style = kStyles[static_cast<int>(market)];
  const int names = style.names.size();
  Account bot{.uid = kFirstBotUid + static_cast<int>(market) * kUidsPerMarket + index,
              .name = style.names[index % names] + (index < names ? "" : base::toText(index)),
              .gender = index % 2 == 0 ? kMale : kFemale,
              .lid = kSocialLogin,
              .gid = style.gid};
  // The draws below share this generator, so adding, removing or reordering one changes the values
  // of those after it.
  base::Random random(bot.uid);
  // Halving counts within a gender: indices 28 and 29 are both the 15th of theirs and get 30.png
  // and 29.png. Index 30 starts over with 2.png.
  bot.icon = stockAvatar(bot.gender, index / 2);
  bot.exp = random.between(50, 90'000);
  bot.vip = random.chance(0.25) ? random.between(1, 4) : 0;
  // Between 10,000 and 45,000,000. A quarter of the least is 2,500, which keeps the range for
  // maxwin below from turning upside down.
  bot.money = random.between64(20, 9'000) * random.between64(500, 5'000);
  bot.maxmoney = bot.money + random.between64(0, bot.money);
  bot.gold = random.between64(1'000, 900'000);
  bot.point = random.between64(0, 20'000);
  for (const int gameId : {200, 300, 400, 500, 600, 700, 800, 900, 1000, 1300}) {
    bot.poker[gameId] = {random.between(5, 400), random.between(5, 500), random.between64(1'000, bot.money / 4)};
  }
  return bot;
}

std::string stockAvatar(int gender, int index) {
  // The remainder is taken first, then doubled: for index 16, 16 % 15 * 2 is 2, which gives 4.png
  // for a man and 3.png for a woman.
  return base::fill("avatar/%d.png", index % kAvatarsPerGender * 2 + (gender == kMale ? 2 : 1));
}

}  // namespace sandbox
