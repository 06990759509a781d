// engine::Http for the browser: the page's fetch, answering on the main thread. The web build
// links this in place of the engine's libcurl transfers; requests finish in a later Poll, as
// the desktop's do.
#include <emscripten/fetch.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/Http.h"

namespace engine {

struct Transfer {
  std::shared_ptr<HttpOperation> operation;
  emscripten_fetch_t* fetch = nullptr;
  std::vector<std::string> headerText;  // the name/value strings the fetch's header list points into
  bool done = false;
};

struct HttpDriver {
  std::vector<std::unique_ptr<Transfer>> transfers;

  static void Done(emscripten_fetch_t* fetch) { static_cast<Transfer*>(fetch->userData)->done = true; }

  void Start(std::shared_ptr<HttpOperation> operation) {
    auto transfer = std::make_unique<Transfer>();
    transfer->operation = operation;
    const HttpRequest& request = operation->request_;
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, request.method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.onsuccess = &HttpDriver::Done;
    attr.onerror = &HttpDriver::Done;
    attr.userData = transfer.get();
    if (request.timeoutSeconds > 0 && std::isfinite(request.timeoutSeconds))
      attr.timeoutMSecs = static_cast<unsigned>(std::min(request.timeoutSeconds * 1000, 4.0e9));
    for (const auto& [name, value] : request.headers) {
      transfer->headerText.push_back(name);
      transfer->headerText.push_back(value);
    }
    std::vector<const char*> headers;
    for (const std::string& s : transfer->headerText) headers.push_back(s.c_str());
    headers.push_back(nullptr);
    attr.requestHeaders = headers.data();
    if (!request.body.empty()) {
      attr.requestData = request.body.data();
      attr.requestDataSize = request.body.size();
    }
    if (request.url.rfind("http://", 0) != 0 && request.url.rfind("https://", 0) != 0) {
      operation->response_.error = "only http and https addresses";
      transfer->done = true;
    } else {
      transfer->fetch = emscripten_fetch(&attr, request.url.c_str());
    }
    transfers.push_back(std::move(transfer));
  }

  static void Finish(Transfer& transfer) {
    HttpResponse& response = transfer.operation->response_;
    emscripten_fetch_t* fetch = transfer.fetch;
    if (!fetch) return;
    response.status = fetch->status;
    if (fetch->numBytes > Http::MAX_RESPONSE_BYTES)
      response.error = "response larger than " + std::to_string(Http::MAX_RESPONSE_BYTES) + " bytes";
    else if (fetch->status == 0)
      response.error = fetch->statusText[0] ? fetch->statusText : "no answer";
    else if (fetch->status >= 400)
      response.error = "HTTP/1.1 " + std::to_string(fetch->status);
    else
      response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    emscripten_fetch_close(fetch);
    transfer.fetch = nullptr;
  }

  void Poll() {
    std::vector<std::shared_ptr<HttpOperation>> finished;
    for (auto& t : transfers)
      if (t->done) {
        Finish(*t);
        finished.push_back(t->operation);
      }
    std::erase_if(transfers, [](const auto& t) { return t->done; });
    // Completion handlers run last: they may start new requests.
    for (auto& operation : finished) operation->Complete();
  }

  void CancelAll() {
    auto cancelled = std::move(transfers);
    transfers.clear();
    for (auto& t : cancelled) {
      if (t->fetch) emscripten_fetch_close(t->fetch);  // closing a running fetch aborts it
      t->operation->response_.error = "request cancelled";
      t->operation->Complete();
    }
  }
};

namespace {
HttpDriver& Driver() {
  static HttpDriver driver;
  return driver;
}
}  // namespace

std::shared_ptr<HttpOperation> Http::Send(HttpRequest request) {
  auto operation = std::make_shared<HttpOperation>(std::move(request));
  Driver().Start(operation);
  return operation;
}

void Http::Poll() { Driver().Poll(); }
void Http::CancelAll() { Driver().CancelAll(); }
int Http::ActiveCount() { return static_cast<int>(Driver().transfers.size()); }

}  // namespace engine
