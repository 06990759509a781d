#pragma once
// Web requests on libcurl's multi interface, advanced once per frame on the main thread.
//
//   auto request = Http::Get(url, 10);
//   co_await Await(request);            // from a routine, or listen to request->Completed
//   if (request->Response().Succeeded()) …

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/AsyncOperation.h"

namespace engine {

struct HttpResponse {
  long status = 0;    // the HTTP status; 0 when no answer arrived
  std::string error;  // empty on success; else the network or HTTP error
  std::string body;
  bool Succeeded() const { return error.empty(); }
};

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::string body;
  std::map<std::string, std::string> headers;
  double timeoutSeconds = 0;  // 0 (or not a positive finite number): no time-out
};

class HttpOperation : public AsyncOperation {
 public:
  explicit HttpOperation(HttpRequest request) : request_(std::move(request)) {}
  const HttpRequest& Request() const { return request_; }
  const HttpResponse& Response() const { return response_; }

 private:
  friend struct HttpDriver;
  HttpRequest request_;
  HttpResponse response_;
};

namespace Http {

// Answers larger than this fail with an error instead of filling memory.
constexpr std::size_t MAX_RESPONSE_BYTES = 16 * 1024 * 1024;

std::shared_ptr<HttpOperation> Send(HttpRequest request);
inline std::shared_ptr<HttpOperation> Get(const std::string& url, double timeoutSeconds = 0) {
  return Send({"GET", url, "", {}, timeoutSeconds});
}
inline std::shared_ptr<HttpOperation> Post(const std::string& url, std::string body,
                                           std::map<std::string, std::string> headers, double timeoutSeconds = 0) {
  return Send({"POST", url, std::move(body), std::move(headers), timeoutSeconds});
}

// Advances the transfers and completes the finished ones (called once per frame).
void Poll();
// Drops every running request; their operations complete with an error.
void CancelAll();
int ActiveCount();

}  // namespace Http
}  // namespace engine
