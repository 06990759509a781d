#include "engine/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

// The time-out in whole milliseconds, at least one; 0 (none) when it is not a positive finite
// number of seconds.
long TimeoutMilliseconds(double seconds) {
  if (!(seconds > 0) || !std::isfinite(seconds)) return 0;
  constexpr double YEAR_MS = 365.0 * 24 * 3600 * 1000;
  return static_cast<long>(std::min(std::ceil(seconds * 1000), YEAR_MS));
}

}  // namespace

struct Transfer {
  std::shared_ptr<HttpOperation> operation;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};
  bool tooLarge = false;
};

struct HttpDriver {
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;

  HttpDriver() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  ~HttpDriver() {
    CancelAll();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  static size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::string& body = transfer->operation->response_.body;
    const size_t bytes = size * count;
    if (body.size() + bytes > Http::MAX_RESPONSE_BYTES) {
      transfer->tooLarge = true;
      return 0;  // makes curl abort the transfer
    }
    body.append(data, bytes);
    return bytes;
  }

  void Start(std::shared_ptr<HttpOperation> operation) {
    auto transfer = std::make_unique<Transfer>();
    transfer->operation = std::move(operation);
    const HttpRequest& request = transfer->operation->request_;
    CURL* easy = curl_easy_init();
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpDriver::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (const long milliseconds = TimeoutMilliseconds(request.timeoutSeconds); milliseconds > 0)
      curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds);
    if (request.method == "POST") {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    } else if (request.method != "GET") {
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    for (const auto& [name, value] : request.headers)
      transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_multi_add_handle(multi, easy);
    transfers.push_back(std::move(transfer));
  }

  void Finish(Transfer& transfer, CURLcode result) {
    HttpResponse& response = transfer.operation->response_;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    if (transfer.tooLarge) {
      response.error = "response larger than " + std::to_string(Http::MAX_RESPONSE_BYTES) + " bytes";
      response.body.clear();
    } else if (result != CURLE_OK) {
      response.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result);
    } else if (response.status >= 400) {
      response.error = "HTTP/1.1 " + std::to_string(response.status);
    }
  }

  void Release(Transfer& transfer) {
    curl_multi_remove_handle(multi, transfer.easy);
    curl_easy_cleanup(transfer.easy);
    curl_slist_free_all(transfer.headers);
  }

  void Poll() {
    if (transfers.empty()) return;
    int running = 0;
    curl_multi_perform(multi, &running);
    std::vector<std::shared_ptr<HttpOperation>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      Finish(*transfer, message->data.result);
      Release(*transfer);
      finished.push_back(transfer->operation);
      std::erase_if(transfers, [&](const auto& t) { return t.get() == transfer; });
    }
    // Completion handlers run last: they may start new requests.
    for (auto& operation : finished) operation->Complete();
  }

  void CancelAll() {
    auto cancelled = std::move(transfers);
    transfers.clear();
    for (auto& transfer : cancelled) {
      Release(*transfer);
      transfer->operation->response_.error = "request cancelled";
      transfer->operation->Complete();
    }
  }
};

namespace {
// NOTE: started by the first request, not by the per-frame poll: curl's start-up brings up its
// TLS library (2 MiB), which a run with no server to ask never needs.
std::unique_ptr<HttpDriver>& Started() {
  static std::unique_ptr<HttpDriver> driver;
  return driver;
}
HttpDriver& Driver() {
  if (!Started()) Started() = std::make_unique<HttpDriver>();
  return *Started();
}
}  // namespace

std::shared_ptr<HttpOperation> Http::Send(HttpRequest request) {
  auto operation = std::make_shared<HttpOperation>(std::move(request));
  Driver().Start(operation);
  return operation;
}

void Http::Poll() {
  if (Started()) Started()->Poll();
}
void Http::CancelAll() {
  if (Started()) Started()->CancelAll();
}
int Http::ActiveCount() { return Started() ? static_cast<int>(Started()->transfers.size()) : 0; }

}  // namespace engine
