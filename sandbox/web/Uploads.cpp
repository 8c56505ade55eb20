// The upload host: it checks a picture's signature, keeps it, and has the picture host serve it.
#include "sandbox/web/Uploads.h"

#include <filesystem>
#include <fstream>

#include "base/Digest.h"
#include "base/Text.h"
#include "sandbox/ReadFile.h"
#include "sandbox/Sandbox.h"

namespace sandbox {
namespace {

using base::Json;

constexpr int kBadSignature = 1, kUnknownUploader = 2, kBadPicture = 3, kNotStored = 4;
constexpr std::size_t kLargestPicture = 512'000;
// Below the picture host, and below the data folder.
constexpr std::string_view kFolder = "uploads/";

// The key of a picture in the host's `files`, which is the request path under which serveFile
// looks it up.
std::string servedAt(std::string_view url) { return base::fill("%s%s", WebHost::kPicturePath, url); }

// The closing hyphen matters: without it the prefix of account 12 would also match the pictures of
// account 123.
std::string avatarPrefix(const Account& account) { return base::fill("%s%s-", kFolder, account.uid); }

// How the uploader's pictures begin; nothing for a stranger.
std::optional<std::string> prefixFor(Sandbox& sandbox, const std::string& type, const std::string& uploader) {
  // The meaning of `uploader` depends on the type: a uid for an avatar, a token for a feedback
  // picture, either the sandbox's own or that of an account. Bots cannot upload avatars. Feedback
  // pictures share one prefix, so isUploadedAvatar does not take them for an avatar.
  if (type == "1") {
    const Account* account = sandbox.accounts.find(Json(uploader).asInt());
    if (account && !account->isBot()) return avatarPrefix(*account);
  } else if (type == "2" && (uploader == sandbox.uploadToken() || sandbox.accounts.findByToken(uploader))) {
    return base::fill("%sfeedback-", kFolder);
  }
  return std::nullopt;
}

// Goes by the first bytes, not by a name or type that the client sends. The ending becomes part of
// the stored name, from which serveFile later picks the content type.
std::optional<std::string_view> endingOf(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return ".png";
  if (bytes.starts_with("\xff\xd8\xff")) return ".jpg";
  return std::nullopt;
}

// The disk comes first, so a picture that could not be written is not served either. Without a
// data folder it is kept in memory and lasts as long as the process.
bool keep(Sandbox& sandbox, const std::string& url, const std::string& bytes) {
  if (!sandbox.options.dataDir.empty()) {
    const auto path = std::filesystem::path(sandbox.options.dataDir) / url;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    // A folder that could not be created shows up here as a file that does not open, which is why
    // its own error is ignored. The flush brings out a write error before the stream is tested.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) return false;
  }
  sandbox.web.files[servedAt(url)] = bytes;
  return true;
}

void serveEarlierUploads(Sandbox& sandbox) {
  if (sandbox.options.dataDir.empty()) return;
  const auto folder = std::filesystem::path(sandbox.options.dataDir) / kFolder;
  std::error_code noFolder;
  // With an error code given, a missing folder yields an empty range instead of an exception, as
  // before the first upload.
  for (const auto& file : std::filesystem::directory_iterator(folder, noFolder)) {
    const std::string url = std::string(kFolder) + file.path().filename().string();
    if (auto bytes = readFile(file.path())) sandbox.web.files[servedAt(url)] = std::move(*bytes);
  }
}

Reply upload(Sandbox& sandbox, const Request& request) {
  const std::string uploader = request.field("uid");
  if (request.field("sig") != base::md5Hex(uploader + '|' + request.field("time") + sandbox.options.uploadKey)) {
    return Reply::refusal(kBadSignature);
  }
  const auto prefix = prefixFor(sandbox, request.field("type"), uploader);
  if (!prefix) return Reply::refusal(kUnknownUploader);

  // A request without the file goes on with no bytes, which match neither picture format and end
  // as a bad picture.
  const std::string bytes = request.files.contains("upload") ? request.files.at("upload") : "";
  const auto ending = endingOf(bytes);
  if (!ending || bytes.size() > kLargestPicture) return Reply::refusal(kBadPicture);

  // Named after its content, so that no client's cache shows an older picture for it.
  const std::string url = base::fill("%s%s%s", *prefix, base::md5Hex(bytes), *ending);
  if (!keep(sandbox, url, bytes)) return Reply::refusal(kNotStored);
  Reply reply;
  // The url stands at the top level of the answer, next to `ret` and `info`, not inside `info`.
  reply.beside = {{"url", url}};
  return reply;
}

}  // namespace

// The prefix ties the picture to the account and the lookup shows that it was really kept.
// User-update relies on both before it accepts an icon.
bool isUploadedAvatar(const Sandbox& sandbox, const Account& account, std::string_view url) {
  return url.starts_with(avatarPrefix(account)) && sandbox.web.files.contains(servedAt(url));
}

void addUploads(Sandbox& sandbox) {
  serveEarlierUploads(sandbox);
  sandbox.web.onPath(WebHost::kUploadPath, [&sandbox](const Request& request) { return upload(sandbox, request); });
}

}  // namespace sandbox
