/*
 * Posts a picture file to the upload host and sorts the outcome into stored or failed.
 * `uploadPicture` reads the file, `signedRequest` wraps its bytes in a signed form, and `finish`
 * judges the reply. The loading indicator is not shown here, only hidden, so showing it is up to
 * the caller.
 */
#include "app/picture/PictureUpload.h"

#include "app/Const.h"
#include "app/Services.h"
#include "app/Settings.h"
#include "app/player/PlayerManager.h"
#include "base/Digest.h"
#include "base/Text.h"
#include "core/HttpService.h"
#include "core/TimeUtil.h"
#include "platform/Files.h"
#include "platform/Http.h"

namespace app {
namespace {

// The host takes every format under this name and type.
constexpr const char *kFileName = "picture.jpg", *kContentType = "image/jpeg";

// An avatar is signed with the uid, a screenshot with the token, and either one travels in the
// `uid` part. For uploader 7 and time 100 the digest covers `7|100` followed directly by the key.
// The `time` part must be the same string that was signed.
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
                    {"type", base::toText(avatar ? Const::UPLOAD_TYPE_USERINFO : Const::UPLOAD_TYPE_FEEDBACK)}},
          .sizeLimit = poker::HttpService::kLargestReply};
}

// The status does not count: the host's answer is in the body.
// A transport failure says so too, so that no failed upload passes for a stored one.
void finish(const platform::HttpResponse& response, const std::function<void(const std::string&)>& onStored,
            const std::function<void()>& onFailed) {
  qv().loading.hide();
  const auto reply = response.error == 0 ? base::Json::decode(response.body) : base::Json();
  const std::string url = reply["url"].asString();
  // `ret` must be present and 0: an absent one does not equal 0 and counts as a refusal. An
  // address is needed too.
  if (reply.isObject() && reply["ret"].toInt() == 0 && !url.empty()) return onStored(url);
  // A body that is no JSON object, received without a transport error, reaches `onFailed` without
  // this tip.
  if (response.error != 0 || reply.isObject()) qv().tips.showTopTip(poker::text("HTTP", "TIMEOUT"));
  if (onFailed) onFailed();
}

}  // namespace

void uploadPicture(PictureUse use, const std::string& path, std::function<void(const std::string&)> onStored,
                   std::function<void()> onFailed) {
  auto bytes = qv().ports.files.read(path);
  // A file that can't be read fails at once, before any request and without a tip.
  if (!bytes) {
    qv().loading.hide();
    if (onFailed) onFailed();
    return;
  }
  qv().ports.http.send(signedRequest(use, std::move(*bytes)),
                       [app = base::Owner(qv().lifetime), uid = qv().player.getUid(), onStored = std::move(onStored),
                        onFailed = std::move(onFailed)](const platform::HttpResponse& response) {
                         // The uid was captured at sending. If it has changed since, neither
                         // callback runs and the loading indicator is left alone.
                         if (app.alive() && qv().player.getUid() == uid) finish(response, onStored, onFailed);
                       });
}

}  // namespace app
