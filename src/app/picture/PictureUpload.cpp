#include "app/picture/PictureUpload.h"

#include "app/Const.h"
#include "app/Services.h"
#include "app/Settings.h"
#include "app/player/PlayerManager.h"
#include "base/Digest.h"
#include "base/Text.h"
#include "core/TimeUtil.h"
#include "platform/Files.h"
#include "platform/Http.h"

namespace app {
namespace {

// The host takes every format under this name and type.
constexpr const char *kFileName = "picture.jpg", *kContentType = "image/jpeg";

platform::HttpRequest signedRequest(PictureUse use, std::string bytes) {
  const bool avatar = use == PictureUse::avatar;
  const std::string uploader = avatar ? base::toText(qv().player.getUid()) : qv().player.getToken();
  const std::string time = base::toText(static_cast<std::int64_t>(poker::getTime().count()));
  return {.method = platform::HttpMethod::Post,
          .url = qv().player.getUploadUrl(),
          .parts = {{"upload", std::move(bytes), kFileName, kContentType},
                    {"uid", uploader},
                    {"time", time},
                    {"sig", base::md5Hex(uploader + '|' + time + qv().settings.uploadKey)},
                    {"type", base::toText(avatar ? Const::UPLOAD_TYPE_USERINFO : Const::UPLOAD_TYPE_FEEDBACK)}}};
}

// The status does not count: the host's answer is in the body.
void finish(const platform::HttpResponse& response, const std::function<void(const std::string&)>& onStored) {
  qv().loading.hide();
  if (response.error != 0) return;
  const auto reply = base::Json::decode(response.body);
  if (!reply.isObject()) return;
  const std::string url = reply["url"].asString();
  if (reply["ret"].toInt() != 0 || url.empty()) return qv().tips.showTopTip(poker::text("HTTP", "TIMEOUT"));
  onStored(url);
}

}  // namespace

void uploadPicture(PictureUse use, const std::string& path, std::function<void(const std::string&)> onStored) {
  auto bytes = qv().ports.files.read(path);
  if (!bytes) return qv().loading.hide();
  qv().ports.http.send(signedRequest(use, std::move(*bytes)),
                       [app = base::Owner(qv().lifetime), uid = qv().player.getUid(),
                        onStored = std::move(onStored)](const platform::HttpResponse& response) {
                         if (app.alive() && qv().player.getUid() == uid) finish(response, onStored);
                       });
}

}  // namespace app
