#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Time.h"

namespace sandbox {

class Sandbox;
struct Account;

struct Request {
  std::string path;                          // "/api.php"
  std::map<std::string, std::string> form;   // of the query and the body, unescaped
  std::map<std::string, std::string> files;  // the contents of a multipart form's files, by field
  bool acceptsGzip = false;

  // From an address and a form-encoded body. The host does not count: one host serves everything.
  static Request to(std::string_view url, std::string_view body = {});
  std::string field(const std::string& name) const;  // empty when absent
};

struct Response {
  int status = 200;
  std::string contentType, body;
  bool gzipped = false;
  // What a fault asks of the driver.
  base::Seconds delay{};
  bool silent = false;
  int error = 0;  // the transport's code
};

// The {ret, info} of a web reply. Returning a Json from a handler means success.
struct Reply {
  Reply(base::Json result = base::Json::object()) : info(std::move(result)) {}
  static Reply refusal(int code, std::string_view msg = {});

  int ret = 0;
  base::Json info;
  base::Json beside;  // further members, next to those two
};

// A web API command whose token has been checked.
struct Call {
  Sandbox& sandbox;
  Account& account;
  const base::Json& param;
};

// How a test makes a command or a path misbehave.
struct WebFault {
  // Any of these four takes the handler's place.
  std::optional<Reply> reply;
  std::optional<std::string> body;
  int status = 200;
  int error = 0;
  // With these the handler runs.
  base::Json info;  // laid over the `info` of its reply
  base::Seconds delay{};
  bool silent = false;

  std::optional<int> times;  // without it, until the fault is erased
};

// All web hosts in one: bootstrap, login, the web API, pictures and patches.
class WebHost {
 public:
  static constexpr const char* kApiPath = "/api.php";
  static constexpr const char* kUploadPath = "/upload.php";
  static constexpr std::string_view kPicturePath = "/img/";
  static constexpr int kBadToken = 401, kUnknownCommand = 404;  // `ret`

  struct Logged {
    std::string name;  // the command, or else the path
    int uid = 0;
    base::Json param;  // the command's, or else the form without its secrets
  };

  explicit WebHost(Sandbox& sandbox) : sandbox_(sandbox) {}

  Response handle(const Request& request);

  // For the areas. A command has one handler; other areas may add to its successful replies.
  void on(const std::string& command, std::function<Reply(const Call&)> handler);
  void extend(const std::string& command, std::function<void(const Call&, base::Json& info)> extension);
  void onPath(const std::string& path, std::function<Reply(const Request&)> handler);
  // A page for a browser: the handler gives its HTML.
  void onPage(const std::string& path, std::function<std::string(const Request&)> handler);
  std::map<std::string, std::string> files;  // served as they are, by path

  // For tests.
  std::map<std::string, WebFault> faults;  // by command or path
  // Told of each request before it is handled.
  std::function<void(const std::string& name)> onRequest;
  // May change the text of every JSON reply.
  std::function<void(const std::string& name, std::string& body)> tamper;
  const std::vector<Logged>& log() const { return log_; }
  std::vector<base::Json> calls(std::string_view name) const;  // the `param` of each

 private:
  void record(const std::string& name, const Request& request);
  WebFault takeFault(const std::string& name);
  Response respond(const Request& request, const WebFault& fault);
  Reply runCommand(const Request& request);
  Response serveFile(const std::string& path) const;

  Sandbox& sandbox_;
  std::map<std::string, std::function<Reply(const Call&)>> commands_;
  std::multimap<std::string, std::function<void(const Call&, base::Json&)>> extensions_;
  std::map<std::string, std::function<Reply(const Request&)>> paths_;
  std::map<std::string, std::function<std::string(const Request&)>> pages_;
  std::vector<Logged> log_;
};

}  // namespace sandbox
