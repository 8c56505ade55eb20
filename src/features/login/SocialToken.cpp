#include "features/login/SocialToken.h"

#include "app/Const.h"
#include "app/Services.h"
#include "platform/Secrets.h"

namespace login::socialToken {

using app::Const;

std::string load() { return qv().ports.secrets.get(Const::FACKBOOK_TOKEN).value_or(""); }

void store(const std::string& token) { qv().ports.secrets.put(Const::FACKBOOK_TOKEN, token); }

void forget() { qv().ports.secrets.erase(Const::FACKBOOK_TOKEN); }

void migrate() {
  const std::string plain = qv().state.getString(Const::FACKBOOK_TOKEN);
  if (plain.empty()) return;
  store(plain);
  qv().state.remove(Const::FACKBOOK_TOKEN);
}

}  // namespace login::socialToken
