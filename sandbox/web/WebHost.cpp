/*
 * Answers the client's web requests, both API commands and plain paths. `handle` logs a request,
 * takes any fault planned for it, lets `respond` choose the answer, saves the accounts and
 * compresses JSON if the client accepts it. A command goes by its token to an account, then to its
 * one handler, and after success through the extensions that other modules added for it. The
 * modules register their handlers beforehand, and a name taken twice throws.
 */
#include "sandbox/web/WebHost.h"

#include <stdexcept>

#include "base/Gzip.h"
#include "base/Path.h"
#include "base/Url.h"
#include "sandbox/ReadFile.h"
#include "sandbox/Sandbox.h"

namespace sandbox {
namespace {

// A picture of a market, as "th/activity/page_1.png", lies below that market's folder when it has words, and below the
// common one when it has none.
std::optional<std::string> readPicture(const std::string& resDir, const std::string& picture) {
  for (const char* market : {"th/", "id/", "en/"}) {
    if (!picture.starts_with(market)) continue;
    const std::string rest = picture.substr(std::string_view(market).size());
    // The market's folder is tried first and the common one second, both without the market in the
    // rest of the path: "th/a.png" is looked for as "th/sandbox/a.png", then as
    // "common/sandbox/a.png".
    if (auto bytes = readFile(resDir + "/" + market + "sandbox/" + rest)) return bytes;
    return readFile(resDir + "/common/sandbox/" + rest);
  }
  return readFile(resDir + "/common/sandbox/" + picture);
}

using base::Json;

constexpr const char* kJson = "application/json";
constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr int kNotFound = 404;

Response toResponse(Reply reply, const Json& overlay) {
  // The overlay is merged last, so its fields win over those of the handler. What stands in
  // `beside` lands at the top level, where `ret` and `info` are set over it.
  if (!overlay.isNull()) reply.info.merge(overlay);
  return {.contentType = kJson, .body = reply.beside.set("ret", reply.ret).set("info", reply.info).encode()};
}

}  // namespace

Request Request::to(std::string_view url, std::string_view body) {
  if (const auto scheme = url.find("://"); scheme != url.npos) {
    // An absolute url loses its scheme and host. The `min` calls here and below turn "not found"
    // into the end of the text, since cutting at a position beyond it would be an error.
    url.remove_prefix(std::min(url.find('/', scheme + 3), url.size()));
  }
  const auto query = std::min(url.find('?'), url.size());
  Request request{.path = base::decodeURI(url.substr(0, query))};
  // The body is read after the query, so a field in both takes its value from the body.
  for (const std::string_view form : {url.substr(std::min(query + 1, url.size())), body}) {
    for (auto& [name, value] : base::decodeForm(form)) request.form[name] = std::move(value);
  }
  return request;
}

// A missing field and an empty one look the same to the caller.
std::string Request::field(const std::string& name) const {
  const auto found = form.find(name);
  return found == form.end() ? "" : found->second;
}

Reply Reply::refusal(int code, std::string_view msg) {
  Reply reply;
  reply.ret = code;
  if (!msg.empty()) reply.info.set("msg", msg);
  return reply;
}

Response WebHost::handle(const Request& request) {
  const std::string name = request.path == kApiPath ? request.field("cmd") : request.path;
  record(name, request);
  if (onRequest) onRequest(name);
  // Taken after the request is logged, so that a request answered with a fault still appears in
  // the log.
  const WebFault fault = takeFault(name);
  Response response = respond(request, fault);
  // Handlers change accounts in memory and leave saving to this line, which runs after they are
  // done.
  sandbox_.accounts.save();
  // Has to precede the compression below, as it edits the plain JSON text.
  if (tamper && response.contentType == kJson) tamper(name, response.body);

  response.gzipped = request.acceptsGzip && response.contentType == kJson;
  if (response.gzipped) response.body = base::gzip(response.body);
  response.delay = fault.delay;
  response.silent = fault.silent;
  return response;
}

void WebHost::on(const std::string& command, std::function<Reply(const Call&)> handler) {
  if (!commands_.emplace(command, std::move(handler)).second) throw std::logic_error(command + " has two handlers");
}

void WebHost::extend(const std::string& command, std::function<void(const Call&, Json&)> extension) {
  extensions_.emplace(command, std::move(extension));
}

void WebHost::onPath(const std::string& path, std::function<Reply(const Request&)> handler) {
  if (!paths_.emplace(path, std::move(handler)).second) throw std::logic_error(path + " has two handlers");
}

void WebHost::onPage(const std::string& path, std::function<std::string(const Request&)> handler) {
  if (!pages_.emplace(path, std::move(handler)).second) throw std::logic_error(path + " has two handlers");
}

std::vector<Json> WebHost::calls(std::string_view name) const {
  std::vector<Json> params;
  for (const Logged& call : log_) {
    if (call.name == name) params.push_back(call.param);
  }
  return params;
}

// Fields whose names end in "token" are kept out of the log; for an API call just the decoded
// `param` is stored. A caller without a known token is logged as uid 0.
void WebHost::record(const std::string& name, const Request& request) {
  if (!sandbox_.options.keepsLogs) return;
  Json form = Json::object();
  for (const auto& [field, value] : request.form) {
    if (!field.ends_with("token")) form.set(field, value);
  }
  const Account* caller = sandbox_.accounts.findByToken(request.field("token"));
  log_.push_back(
      {name, caller ? caller->uid : 0, request.path == kApiPath ? Json::decode(request.field("param")) : form});
}

WebFault WebHost::takeFault(const std::string& name) {
  const auto found = faults.find(name);
  if (found == faults.end()) return {};
  // A copy, because the erase below destroys the original. With `times` at 2 the fault serves two
  // requests and goes with the second; without `times` it stays until somebody removes it.
  const WebFault fault = found->second;
  if (fault.times && --*found->second.times <= 0) faults.erase(found);
  return fault;
}

Response WebHost::respond(const Request& request, const WebFault& fault) {
  // A fault with an error, status, body or whole reply answers in place of the handler, so the
  // command has no effect on the account. One with just `info` lets the handler run and overlays
  // its answer.
  if (fault.error != 0 || fault.status != 200 || fault.body) {
    return {.status = fault.status, .body = fault.body.value_or(""), .error = fault.error};
  }
  if (fault.reply) return toResponse(*fault.reply, fault.info);
  if (request.path == kApiPath) return toResponse(runCommand(request), fault.info);
  if (paths_.contains(request.path)) return toResponse(paths_.at(request.path)(request), fault.info);
  if (pages_.contains(request.path)) return {.contentType = kHtml, .body = pages_.at(request.path)(request)};
  return serveFile(request.path);
}

Reply WebHost::runCommand(const Request& request) {
  Account* account = sandbox_.accounts.findByToken(request.field("token"));
  // Checked before the command's name, so a stale token is reported as such even for a command
  // that does not exist.
  if (!account) return Reply::refusal(kBadToken);
  const std::string command = request.field("cmd");
  if (!commands_.contains(command)) return Reply::refusal(kUnknownCommand);

  const Json param = Json::decode(request.field("param"));
  const Call call{sandbox_, *account, param};
  Reply reply = commands_.at(command)(call);
  // Extensions add to a successful answer and are skipped after a refusal.
  if (reply.ret != 0) return reply;
  for (auto [next, end] = extensions_.equal_range(command); next != end; ++next) next->second(call, reply.info);
  return reply;
}

Response WebHost::serveFile(const std::string& path) const {
  std::optional<std::string> bytes;
  // Files held in memory, such as uploads, come before the resource folder. A picture path that
  // would leave that folder is not read and ends as not found.
  if (files.contains(path)) {
    bytes = files.at(path);
  } else if (path.starts_with(kPicturePath)) {
    const std::string picture = path.substr(kPicturePath.size());
    if (base::staysInside(picture)) bytes = readPicture(sandbox_.options.resDir, picture);
  }
  if (!bytes) return {.status = kNotFound};
  return {.contentType = path.ends_with(".png") ? "image/png" : "application/octet-stream", .body = std::move(*bytes)};
}

}  // namespace sandbox
