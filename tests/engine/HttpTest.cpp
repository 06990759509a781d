#include "engine/Http.h"

#include <httplib.h>

#include "engine/SceneObject.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/LoopbackServer.h"

using namespace engine;
using testing_support::LoopbackServer;

namespace {

class HttpTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto& r = server.Routes();
    r.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    r.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    r.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("oops", "text/plain");
    });
    r.Get("/silent", [this](const httplib::Request&, httplib::Response&) { server.Hang(); });
    r.Get("/truncated", [](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write("only a part", 11);
        return false;  // drop the connection before the promised length
      });
    });
    r.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        static const std::string block(1 << 20, 'x');
        if (offset > Http::MAX_RESPONSE_BYTES + block.size()) {
          sink.done();
          return true;
        }
        return sink.write(block.data(), block.size());
      });
    });
    r.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    server.Start();
  }
  HttpResponse Fetch(std::shared_ptr<HttpOperation> op) {
    EXPECT_TRUE(StepUntil([&] { return op->IsDone(); }, 10)) << op->Request().url;
    return op->Response();
  }

  LoopbackServer server;
};

TEST_F(HttpTest, Success) {
  const HttpResponse response = Fetch(Http::Get(server.Url("/ok"), 5));
  EXPECT_TRUE(response.Succeeded()) << response.error;
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "hello");
}

TEST_F(HttpTest, HttpErrorsCarryStatusAndBody) {
  const HttpResponse missing = Fetch(Http::Get(server.Url("/missing"), 5));
  EXPECT_FALSE(missing.Succeeded());
  EXPECT_EQ(missing.status, 404);
  const HttpResponse failed = Fetch(Http::Get(server.Url("/fail"), 5));
  EXPECT_EQ(failed.status, 500);
  EXPECT_EQ(failed.body, "oops");
  EXPECT_NE(failed.error.find("500"), std::string::npos);
}

TEST_F(HttpTest, NetworkFailures) {
  const HttpResponse refused =
      Fetch(Http::Get("http://127.0.0.1:" + std::to_string(testing_support::UnusedPort()) + "/", 5));
  EXPECT_FALSE(refused.Succeeded());
  EXPECT_EQ(refused.status, 0);

  // The server never answers: only the time-out can end the request.
  const HttpResponse silent = Fetch(Http::Get(server.Url("/silent"), 0.3));
  EXPECT_NE(silent.error.find("timed out"), std::string::npos) << silent.error;

  const HttpResponse truncated = Fetch(Http::Get(server.Url("/truncated"), 5));
  EXPECT_FALSE(truncated.Succeeded());

  const HttpResponse huge = Fetch(Http::Get(server.Url("/huge"), 20));
  EXPECT_FALSE(huge.Succeeded());
  EXPECT_NE(huge.error.find("larger than"), std::string::npos);
  EXPECT_TRUE(huge.body.empty());

  const HttpResponse notWeb = Fetch(Http::Get("file:///etc/hostname", 5));
  EXPECT_FALSE(notWeb.Succeeded()) << "only http and https are spoken";
}

TEST_F(HttpTest, PostSendsTheRawBodyAndHeaders) {
  const HttpResponse response =
      Fetch(Http::Post(server.Url("/echo"), R"({"a":1})", {{"Content-Type", "application/json"}}, 5));
  EXPECT_EQ(response.body, R"(application/json|{"a":1})");
}

TEST_F(HttpTest, AwaitedFromARoutine) {
  struct Client : Component {
    std::string url;
    std::string got;
    Routine Go() {
      auto request = Http::Get(url, 5);
      co_await Await(request);
      got = request->Response().body;
    }
  };
  auto* client = SceneObject::Create("client")->AddComponent<Client>();
  client->url = server.Url("/ok");
  client->StartRoutine(client->Go());
  EXPECT_TRUE(StepUntil([&] { return !client->got.empty(); }));
  EXPECT_EQ(client->got, "hello");
}

}  // namespace
