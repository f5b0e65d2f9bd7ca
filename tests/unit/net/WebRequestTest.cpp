/*
 * Sends web requests to an HTTP server in the same process and to file addresses, and checks the
 * result, status, error text, body or texture they end with. The fixture registers the routes and
 * starts the server before a test asks for an address, because the port is known only after
 * binding. Finish() sends a request and steps engine frames until it is done, while one test waits
 * through a coroutine instead. Checks made without a step in between pin down what has to happen
 * at once, and the poller's running count shows whether a transfer was let go.
 */
#include "platform/net/WebRequest.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/files/FileUtil.h"
#include "platform/net/WebRequestPoller.h"
#include "platform/render/Texture2D.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"
#include "unit/net/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using namespace std::chrono_literals;

// A routine that waits for a request the way the game's loaders do.
class AwaitingComponent : public Component {
  public:
    std::shared_ptr<WebRequest> request;
    bool resumed = false;

    // The request must be set before the routine starts, since the body dereferences it straight
    // away; resumed turns true only once the await is over.
    Routine Fetch() {
        co_await request->SendWebRequest();
        resumed = true;
    }
};

class WebRequestTest : public EngineFixture {
  protected:
    // A failed start is a fatal failure here, so gtest skips the test body.
    void SetUp() override {
        EngineFixture::SetUp();
        server.Answer("/good", 200, R"({"Test":{}})");
        server.Answer("/missing", 404, "no such document", "text/plain");
        server.Stall("/stall");
        server.Redirect("/to-file", "file:///etc/hostname");
        server.Redirect("/to-good", "/good");
        ASSERT_TRUE(server.Start());
    }

    // Stopping first wakes handlers still held on /stall and joins the server's thread before the
    // engine goes down. The server's destructor stops it again and then finds no thread to join.
    void TearDown() override {
        server.Stop();
        EngineFixture::TearDown();
    }

    // False means the real-time limit ran out, not that the request failed; callers check result()
    // for that. The default of 20 s leaves ample room for the 4 s time-out of a stalled request.
    bool Finish(const std::shared_ptr<WebRequest>& request, std::chrono::seconds limit = 20s) {
        request->SendWebRequest();
        return StepUntil([this] { Step(); }, [&] { return request->isDone(); }, limit);
    }

    LoopbackServer server;
    TempDir dir;
    ScopedLogCapture log;
};

TEST_F(WebRequestTest, GoodAnswerGivesTextAndResumesTheWaitingRoutine) {
    auto* waiter = GameObject::Create("waiter")->AddComponent<AwaitingComponent>();
    waiter->request = WebRequest::Get(server.Url("/good"));
    waiter->StartCoroutine(waiter->Fetch());
    // No frame has been stepped yet, so the routine must still be suspended, however fast the
    // server answers.
    EXPECT_FALSE(waiter->resumed);
    ASSERT_TRUE(StepUntil([this] { Step(); }, [&] { return waiter->resumed; }));
    const WebRequest& request = *waiter->request;
    EXPECT_EQ(request.result(), WebRequestResult::Success);
    EXPECT_EQ(request.responseCode(), 200);
    EXPECT_EQ(request.text(), R"({"Test":{}})");
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(WebRequestPoller::Instance().runningCount(), 0u);
}

TEST_F(WebRequestTest, HttpErrorsAndUnreachableHostsAreErrorsWithTheirReason) {
    auto missing = WebRequest::Get(server.Url("/missing"));
    ASSERT_TRUE(Finish(missing));
    EXPECT_EQ(missing->result(), WebRequestResult::ProtocolError);
    EXPECT_EQ(missing->responseCode(), 404);
    // For an HTTP error the reason is the status line, and the body the server sent stays readable
    // through text().
    EXPECT_EQ(missing->error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(missing->text(), "no such document");

    // Starting and stopping a second server yields a port that was just valid and that nobody
    // listens on now, so the connection is refused.
    LoopbackServer closed;
    ASSERT_TRUE(closed.Start());
    std::string closedUrl = closed.Url("/good");
    closed.Stop();
    auto refused = WebRequest::Get(closedUrl);
    ASSERT_TRUE(Finish(refused));
    EXPECT_EQ(refused->result(), WebRequestResult::ConnectionError);
    EXPECT_FALSE(refused->error().empty());

    auto malformed = WebRequest::Get("http://[not an address/");
    ASSERT_TRUE(Finish(malformed));
    EXPECT_EQ(malformed->result(), WebRequestResult::ConnectionError);
}

TEST_F(WebRequestTest, PeersWhoseCertificateCannotBeVerifiedAreRefused) {
    // The server presents the fixture certificate, which the client has to reject before any body
    // arrives. Looking for "certificate" in the error tells this apart from a plain refused
    // connection.
    LoopbackServer tls(FixturePath("net/loopback-cert.pem"), FixturePath("net/loopback-key.pem"));
    tls.Answer("/good", 200, "secret-free answer");
    ASSERT_TRUE(tls.Start());
    auto request = WebRequest::Get(tls.Url("/good"));
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
    EXPECT_EQ(request->text(), "");
}

TEST_F(WebRequestTest, EmptyAddressEndsAtOnceWithAConnectionError) {
    auto request = WebRequest::Get("");
    request->SendWebRequest();
    // No Step() comes before this check: an empty address has to end inside SendWebRequest()
    // itself.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_NE(request->error().find("empty"), std::string::npos);
}

TEST_F(WebRequestTest, StalledServerTimesOutAfterFourSeconds) {
    auto request = WebRequest::Get(server.Url("/stall"));
    // Nothing sets a time-out here, so this checks the default that the elapsed time below relies
    // on.
    EXPECT_EQ(request->timeout(), 4);
    auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(Finish(request));
    // The bound sits 100 ms under the 4 s to allow for timer slack. The route holds its answer for
    // up to a minute, so the client must be the one to give up.
    EXPECT_GE(std::chrono::steady_clock::now() - started, 3900ms);
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request timeout");
}

TEST_F(WebRequestTest, RedirectsStayOnHttp) {
    auto followed = WebRequest::Get(server.Url("/to-good"));
    ASSERT_TRUE(Finish(followed));
    EXPECT_EQ(followed->result(), WebRequestResult::Success);
    EXPECT_EQ(followed->text(), R"({"Test":{}})");

    // File addresses work when asked for directly, but a server must not be able to steer a
    // request onto one; the empty text shows that nothing was read.
    auto ontoDevice = WebRequest::Get(server.Url("/to-file"));
    ASSERT_TRUE(Finish(ontoDevice));
    EXPECT_EQ(ontoDevice->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(ontoDevice->text(), "");
}

TEST_F(WebRequestTest, LocalFilesAreReadThroughFileAddresses) {
    // The space, the # and the ü all need escaping in an address: an unescaped # would begin a
    // fragment and cut the path off after "a folder ".
    std::filesystem::path file = dir.path() / "a folder #1 ü" / "svgConfig.txt";
    ASSERT_TRUE(FileUtil::CreateDirectories(file.parent_path()));
    ASSERT_TRUE(FileUtil::WriteAllTextAtomic(file, "built-in catalogue"));
    std::string url = WebRequest::FileUrl(file);
    EXPECT_TRUE(url.starts_with("file:///"));
    EXPECT_EQ(url.find(' '), std::string::npos);

    auto read = WebRequest::Get(url);
    ASSERT_TRUE(Finish(read));
    EXPECT_EQ(read->result(), WebRequestResult::Success);
    EXPECT_EQ(read->text(), "built-in catalogue");
    // Reading a file involves no HTTP status, so the code stays 0 even on success.
    EXPECT_EQ(read->responseCode(), 0);

    auto missing = WebRequest::Get(WebRequest::FileUrl(dir.path() / "nothing.txt"));
    ASSERT_TRUE(Finish(missing));
    EXPECT_EQ(missing->result(), WebRequestResult::ConnectionError);
}

TEST_F(WebRequestTest, TextureRequestsDecodePicturesAndRefuseOtherBytes) {
    // Unequal sides make a swapped width and height show up after the round trip through PNG.
    Texture2D picture(3, 2);
    picture.SetPixel(0, 0, Color{1.0f, 0.0f, 0.0f, 1.0f});
    ASSERT_TRUE(picture.SavePNG(dir.path() / "rose-202104271005301234_save.png"));
    auto loaded =
        WebRequest::GetTexture(WebRequest::FileUrl(dir.path() / "rose-202104271005301234_save.png"));
    ASSERT_TRUE(Finish(loaded));
    ASSERT_EQ(loaded->result(), WebRequestResult::Success);
    ASSERT_NE(loaded->texture(), nullptr);
    EXPECT_EQ(loaded->texture()->width(), 3);
    EXPECT_EQ(loaded->texture()->height(), 2);
    EXPECT_TRUE(loaded->texture()->GetPixel(0, 0).ApproximatelyEquals(Color{1.0f, 0.0f, 0.0f, 1.0f}));

    // The bytes can be read but not decoded, which must be reported as a processing error and not
    // as a connection error.
    ASSERT_TRUE(FileUtil::WriteAllTextAtomic(dir.path() / "broken_save.png", "not a picture"));
    auto broken = WebRequest::GetTexture(WebRequest::FileUrl(dir.path() / "broken_save.png"));
    ASSERT_TRUE(Finish(broken));
    EXPECT_EQ(broken->result(), WebRequestResult::DataProcessingError);
    EXPECT_EQ(broken->texture(), nullptr);
    EXPECT_FALSE(broken->error().empty());
}

TEST_F(WebRequestTest, DroppedOrAbortedRequestsStopTheirTransfer) {
    auto aborted = WebRequest::Get(server.Url("/stall"));
    aborted->SendWebRequest();
    Step();
    EXPECT_EQ(WebRequestPoller::Instance().runningCount(), 1u);
    // Abort() has to finish the request and take it off the poller within the call, without
    // another frame.
    aborted->Abort();
    EXPECT_TRUE(aborted->isDone());
    EXPECT_EQ(aborted->error(), "Request aborted");
    EXPECT_EQ(WebRequestPoller::Instance().runningCount(), 0u);

    // The only shared pointer the test has is a temporary that dies at the end of this statement,
    // so the count drops to 0 only if the poller does not keep the request alive.
    WebRequest::Get(server.Url("/stall"))->SendWebRequest();
    EXPECT_EQ(WebRequestPoller::Instance().runningCount(), 0u);
}

TEST_F(WebRequestTest, RequestsKeepRunningAfterAnEngineReset) {
    // This first request puts the poller to use before the reset, so the second one shows that
    // polling is picked up again afterwards.
    ASSERT_TRUE(Finish(WebRequest::Get(server.Url("/good"))));
    Engine::Instance().Reset(&clock);
    auto request = WebRequest::Get(server.Url("/good"));
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->result(), WebRequestResult::Success);
}

} // namespace
