// The mailbox: personal messages, some carrying a reward, and the notices of the player's market.
#include <algorithm>

#include "sandbox/Sandbox.h"
#include "sandbox/web/DateText.h"
#include "sandbox/web/Mail.h"
#include "sandbox/web/Pages.h"

namespace sandbox {
namespace {

using base::Json;

// The mailbox is a list in the account's extra, filled with the welcome letters the first time
// anything asks for it. Reading, claiming, adding a letter and the red dot all go through mailOf,
// so they see the same list. A claim pays the reward and turns the letter into an ordinary one,
// and the red dots on loading follow from the letters still waiting and from the mark that opening
// the notices leaves.
constexpr int kNothingToClaim = 1;
constexpr int kRewardWaits = 1;
constexpr const char* kMail = "mail";                // an account's extra: its messages, newest first
constexpr const char* kNoticesRead = "noticesRead";  // an account's extra: whether it has read the notices
constexpr std::int64_t kClaimFirst = 100;            // added to the `sort` of a message with a reward

// A letter with both amounts at zero is plain text, and one with either above zero waits to be
// claimed.
struct Letter {
  Wording content;
  std::int64_t money, point;
};

constexpr Letter kWelcomeMail[] = {
    {{"ยินดีต้อนรับสู่ Parlor! รับชิปต้อนรับของคุณได้เลย", "Selamat datang di Parlor! Ambil chip sambutanmu.",
      "Welcome to Parlor! Here are some chips to start you off."},
     2'000,
     0},
    {{"ขอบคุณที่เล่นกับเรา นี่คือแต้มสำหรับร้านแลกของรางวัล", "Terima kasih sudah bermain. Ini poin untuk mal poin.",
      "Thank you for playing. Here are some points for the points mall."},
     0,
     50},
    {{"เชิญเพื่อนมาเล่นด้วยกัน แล้วส่งชิปให้กันได้ทุกวัน", "Ajak temanmu bermain dan saling kirim chip setiap hari.",
      "Invite your friends to play, and send each other chips every day."},
     0,
     0},
    {{"โต๊ะใหม่เปิดทุกวัน ขอให้โชคดี!", "Meja baru dibuka setiap hari. Semoga beruntung!",
      "New tables open every day. Good luck!"},
     0,
     0},
};

constexpr std::pair<Wording, Wording> kNotices[] = {
    {{"ปรับปรุงระบบ", "Pemeliharaan", "Maintenance"},
     {"เซิร์ฟเวอร์จะปิดปรับปรุงทุกวันอังคาร เวลา 03:00 ถึง 04:00", "Server dipelihara setiap Selasa pukul 03:00 sampai 04:00.",
      "The servers are down for maintenance every Tuesday from 03:00 to 04:00."}},
    {{"เล่นอย่างมีความสุข", "Bermain dengan sehat", "Play fair"},
     {"ชิปในเกมใช้เพื่อความบันเทิงเท่านั้น และไม่สามารถแลกเป็นเงินได้",
      "Chip hanya untuk hiburan dan tidak dapat ditukar dengan uang.",
      "Chips are for fun only and cannot be exchanged for money."}},
};

Json mailOf(Sandbox& sandbox, Account& account) {
  // Having the key is what counts, so an existing mailbox never gets the welcome letters again.
  if (account.extra.has(kMail)) return account.extra[kMail];
  Json mail = Json::array();
  int id = 0;
  for (const Letter& letter : kWelcomeMail) {
    ++id;
    const bool reward = letter.money > 0 || letter.point > 0;
    mail.push({{"id", std::to_string(id)},
               {"content", letter.content.in(account.market())},
               {"time", dateOf(sandbox.unixTime())},
               {"status", reward ? kRewardWaits : 0},
               {"sort", (reward ? kClaimFirst : 0) + std::ssize(kWelcomeMail) - id},
               {"money", letter.money},
               {"point", letter.point}});
  }
  account.extra.set(kMail, mail);
  return mail;
}

Json mailOf(const Call& call) { return mailOf(call.sandbox, call.account); }

Reply page(const Call& call) {
  Json::Array shown;
  const Json mail = mailOf(call);
  // Each message is a copy, so erasing the amounts hides them from the page and leaves them in the
  // mailbox, where the claim reads them.
  for (Json message : mail.items()) {
    message.erase("money");
    message.erase("point");
    shown.push_back(message);
  }
  return pageOf(call.param, "list", shown);
}

Reply receive(const Call& call) {
  Json mail = mailOf(call);
  const std::string id = call.param["id"].asString();
  Json::Array letters = mail.items();
  const auto letter = std::ranges::find_if(letters, [&](const Json& one) { return one["id"].asString() == id; });
  // An unknown id, a plain letter and a reward already taken all get the same refusal.
  if (letter == letters.end() || (*letter)["status"].asInt() != kRewardWaits) return Reply::refusal(kNothingToClaim);

  Account& account = call.account;
  const std::int64_t money = (*letter)["money"].asInt64(), point = (*letter)["point"].asInt64();
  // Clearing the status prevents a second claim. The sort drops from 103 to 3, so the letter
  // leaves the waiting rewards but keeps its order among the others.
  letter->set("status", 0).set("sort", (*letter)["sort"].asInt64() - kClaimFirst);
  // The change was made to a copy of the list; without storing it the reward could be claimed
  // again.
  account.extra.set(kMail, Json(letters));
  account.money += money;
  account.point += point;
  // Sent after both amounts are added, so that the game passes on the new balances.
  call.sandbox.game.sendBalances(account);
  return Json{{"money", account.money}, {"addMoney", money},    {"point", account.point},
              {"addPoint", point},      {"gold", account.gold}, {"addGold", 0}};
}

Reply notices(const Call& call) {
  // Only the presence of this mark is looked at, and it covers the notices as a whole rather than
  // each one.
  call.account.extra.set(kNoticesRead, 1);
  Json list = Json::array();
  for (const auto& [title, content] : kNotices) {
    list.push({{"title", title.in(call.account.market())},
               {"time", dateOf(call.sandbox.unixTime())},
               {"content", content.in(call.account.market())}});
  }
  return list;
}

// Asking creates the mailbox if there is none yet, so a new player sees the red dot of the welcome
// rewards on the first load.
bool hasReward(const Call& call) {
  const Json mail = mailOf(call);
  return std::ranges::any_of(mail.items(), [](const Json& one) { return one["status"].asInt() == kRewardWaits; });
}

}  // namespace

void mailReward(Sandbox& sandbox, Account& account, const std::string& content, std::int64_t money,
                std::int64_t point) {
  // Going through mailOf puts the welcome letters in first. Storing a new letter in an account
  // without a mailbox would otherwise keep them out for good.
  Json::Array letters = mailOf(sandbox, account).items();
  // Letters are never taken out, so the count names the next one; the newest is shown first.
  std::int64_t top = kClaimFirst;
  // With a waiting letter at 103 the new one gets 104. If all rewards are claimed and the highest
  // sort is 3, the start value of 100 still gives it 101, above the claimed ones.
  for (const Json& letter : letters) top = std::max(top, letter["sort"].asInt64());
  letters.insert(letters.begin(), Json{{"id", std::to_string(letters.size() + 1)},
                                       {"content", content},
                                       {"time", dateOf(sandbox.unixTime())},
                                       {"status", kRewardWaits},
                                       {"sort", top + 1},
                                       {"money", money},
                                       {"point", point}});
  // Stored before the hall is told, so that a client that asks on the news finds the letter.
  account.extra.set(kMail, Json(letters));
  sandbox.game.notify(account.uid, protocol::PhpType::hallNews);
}

void addMessages(Sandbox& sandbox) {
  sandbox.web.on("Msg-messageByPage", page);
  sandbox.web.on("Msg-receiveMessage", receive);
  sandbox.web.on("Msg-notice", notices);
  sandbox.web.extend("Config-load", [](const Call& call, Json& info) {
    info.merge({{"redPoint",
                 Json{{"message", int{hasReward(call)}}, {"notice", int{!call.account.extra.has(kNoticesRead)}}}}});
  });
}

}  // namespace sandbox
