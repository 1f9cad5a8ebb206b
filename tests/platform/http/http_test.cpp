/*
 * Tests Http end to end against a small server on the loopback address. The route function picks
 * the server's answer by path, and the server runs on its own threads while the test thread calls
 * http_.update() in a loop through runUntil. Listeners append events to a vector that the test
 * then inspects, next to the requests the server recorded and the files left on disk. Progress
 * events arrive only when a request asks for them; otherwise a single final event is expected.
 */
#include "platform/http/http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/files/test_folder.h"
#include "platform/http/local_http_server.h"

namespace platform {
namespace {
using testing::LocalHttpServer;
using testing::ReceivedRequest;
using testing::Reply;
using namespace std::chrono_literals;

// The first term alone repeats every 256 bytes; the second shifts the pattern by one every 977
// bytes, so byte 977 is 80 and not 79. A 16 KiB piece that is lost or swapped with its neighbour
// therefore changes the content.
std::string patterned(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 31 + i / 977) & 0xff);
    return bytes;
}

const std::string BIG = patterned(300 * 1024);

Reply route(const ReceivedRequest& request) {
    if (request.path == "/hello") return {200, "OK", {{"X-Pig", "oink"}}, "hello"};
    // Echoes the method and body, so a test can see in the answer what the client really sent.
    if (request.path == "/create") return {201, "Created", {}, request.method + ":" + request.body};
    // The body goes out in pieces of 16 KiB and stops after the first until the test releases it,
    // which makes the half-done state of a download observable.
    if (request.path == "/big") return {200, "OK", {}, BIG, false, 16 * 1024, true};
    if (request.path == "/hang") return {.hang = true};
    if (request.path == "/upload") return {201, "Created", {}, std::to_string(request.body.size())};
    return {404, "Not Found", {}, "no such page"};
}

class HttpTest : public ::testing::Test {
protected:
    HttpTest()
        : files_(FolderRoots{temp_.path() / "docs", temp_.path() / "res", temp_.path() / "tmp"}),
          server_(route),
          http_(files_) {}

    // Drives the frame loop until `done` holds; the bound only guards against a hung test.
    template <typename Done>
    bool runUntil(Done done, std::chrono::milliseconds bound = 10s) {
        // A steady clock is used so that a change of the system time can neither cut the wait
        // short nor stretch it.
        const auto deadline = std::chrono::steady_clock::now() + bound;
        while (std::chrono::steady_clock::now() < deadline) {
            http_.update();
            // Checked right after update, so events from this round count. Running out of time
            // gives false, which callers have to test.
            if (done()) return true;
            http_.waitForActivity(5ms);
        }
        return false;
    }

    // The listener keeps a reference, so the vector must outlive every update that can still
    // deliver an event to it.
    HttpListener recordInto(std::vector<HttpEvent>& events) {
        return [&events](const HttpEvent& event) { events.push_back(event); };
    }

    // For requests without progress reports: starts one, waits for its event and returns it. The
    // expectations do not stop the function, so a request that never ended gives a default event
    // instead of reading the back of an empty vector.
    HttpEvent exchange(HttpRequest request) {
        std::vector<HttpEvent> events;
        auto id = http_.request(std::move(request), recordInto(events));
        EXPECT_TRUE(id.ok()) << id.error();
        EXPECT_TRUE(runUntil([&] { return !events.empty(); }));
        EXPECT_EQ(events.size(), 1u) << "only the end, when progress was not asked for";
        return events.empty() ? HttpEvent{} : events.back();
    }

    static bool endedIn(const std::vector<HttpEvent>& events) {
        return !events.empty() && events.back().phase == HttpPhase::ended;
    }

    testing::TempFolder temp_;
    Files files_;
    LocalHttpServer server_;
    // Declared last because it is built from files_; it is also destroyed first, while the server
    // and the files still exist.
    Http http_;
};

TEST_F(HttpTest, AnswersCarryStatusStatusLineHeadersAndBody) {
    struct Case {
        const char* method;
        const char* path;
        std::string body;
        int status;
        const char* statusLine;
        std::string response;
    };
    // The lower-case "post" must reach the server as "POST", which the echoed answer shows. The
    // 404 row checks that an error status comes with its body and is not flagged as an error.
    const Case cases[] = {
        {"GET", "/hello", "", 200, "HTTP/1.1 200 OK", "hello"},
        {"post", "/create", R"({"a":1})", 201, "HTTP/1.1 201 Created", R"(POST:{"a":1})"},
        {"PUT", "/create", "", 201, "HTTP/1.1 201 Created", "PUT:"},
        {"GET", "/nowhere", "", 404, "HTTP/1.1 404 Not Found", "no such page"},
    };
    for (const Case& c : cases) {
        HttpEvent event = exchange({.url = server_.url(c.path), .method = c.method, .body = c.body});
        EXPECT_EQ(event.phase, HttpPhase::ended) << c.path;
        EXPECT_FALSE(event.isError) << c.path << ": an error status is still an answer";
        EXPECT_EQ(event.status, c.status) << c.path;
        EXPECT_EQ(event.statusLine, c.statusLine) << c.path;
        EXPECT_EQ(event.response, c.response) << c.path;
        // The server writes "Content-Length", so finding it under a lower-case name shows that the
        // lookup does not depend on case.
        EXPECT_EQ(event.header("content-length"), std::to_string(event.response.size())) << c.path;
    }
    EXPECT_EQ(exchange({.url = server_.url("/hello")}).header("x-pig"), "oink");
}

TEST_F(HttpTest, SendsTheCallersHeadersButTheRealContentLength) {
    // The body "{}" is 2 bytes long, so the caller's 999 must be replaced. If it were sent, the
    // server would keep waiting for 997 more bytes and not answer.
    HttpEvent event = exchange({.url = server_.url("/create"),
                                .method = "POST",
                                .headers = {{"Content-Type", "application/json"}, {"Content-Length", "999"},
                                            {"Cookie", "a=1;b=2"}},
                                .body = "{}"});
    EXPECT_EQ(event.status, 201);
    const auto requests = server_.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/json");
    EXPECT_EQ(requests[0].headers.at("content-length"), "2");
    EXPECT_EQ(requests[0].headers.at("cookie"), "a=1;b=2");
    EXPECT_FALSE(requests[0].headers.contains("expect"));
}

TEST_F(HttpTest, NoAnswerIsAnErrorWithStatusMinusOne) {
    // Two ways to get no answer: a port where nobody listens, and a server that takes the request
    // and stays silent until the 0.3 second limit passes.
    const HttpRequest requests[] = {
        {.url = "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/", .timeoutSeconds = 5},
        {.url = server_.url("/hang"), .timeoutSeconds = 0.3},
    };
    for (const HttpRequest& request : requests) {
        HttpEvent event = exchange(request);
        EXPECT_TRUE(event.isError) << request.url;
        EXPECT_EQ(event.status, -1) << request.url;
        EXPECT_FALSE(event.errorMessage.empty()) << request.url;
        EXPECT_TRUE(event.statusLine.empty()) << request.url;
    }
}

TEST_F(HttpTest, ACancelledRequestIsNeverHeardFromAgain) {
    std::vector<HttpEvent> events;
    auto id = http_.request({.url = server_.url("/hang"), .reportProgress = true}, recordInto(events));
    ASSERT_TRUE(id.ok());
    // Waits until the server has recorded the request, so the cancel meets one that is really in
    // flight.
    ASSERT_TRUE(runUntil([&] { return server_.requestCount() == 1; }));
    EXPECT_TRUE(http_.cancel(*id));
    EXPECT_FALSE(http_.cancel(*id)) << "a second cancel finds nothing";
    EXPECT_EQ(http_.activeCount(), 0u);
    // The server counts a request as abandoned only once it sees the connection end, so this
    // proves that the client let go of the socket and did not merely forget the request.
    ASSERT_TRUE(runUntil([&] { return server_.abandonedCount() == 1; })) << "the connection is closed";
    for (int frame = 0; frame < 5; ++frame) http_.update();
    EXPECT_TRUE(events.empty());
}

TEST_F(HttpTest, CancellingFromAListenerSilencesTheRestOfThatUpdate) {
    std::vector<HttpEvent> events;
    // Captured by reference and filled in only after request() returns, so the test relies on the
    // listener not being called from inside request().
    HttpRequestId id = 0;
    auto started = http_.request({.url = server_.url("/hello"), .reportProgress = true}, [&](const HttpEvent& event) {
        events.push_back(event);
        http_.cancel(id);
    });
    ASSERT_TRUE(started.ok());
    id = *started;
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
    for (int frame = 0; frame < 5; ++frame) http_.update();
    // Cancelling during the first event has to drop everything that would follow, including events
    // already due in the same update.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, HttpPhase::began);
}

TEST_F(HttpTest, DownloadWritesTheWholeFileWithProgress) {
    std::vector<HttpEvent> events;
    auto id = http_.download({.url = server_.url("/big"), .reportProgress = true}, Folder::documents,
                             "cache/big.bin", recordInto(events));
    ASSERT_TRUE(id.ok()) << id.error();
    // The server holds the rest of the body until the first piece has been reported.
    ASSERT_TRUE(runUntil([&] { return !events.empty() && events.back().bytesTransferred > 0; }));
    // A copy, because the vector goes on growing and a reference into it could dangle.
    const HttpEvent midway = events.back();
    EXPECT_NE(midway.phase, HttpPhase::ended);
    EXPECT_GT(midway.bytesTransferred, 0);
    EXPECT_LT(midway.bytesTransferred, static_cast<std::int64_t>(BIG.size()));
    EXPECT_FALSE(files_.exists(Folder::documents, "cache/big.bin")) << "nothing appears before the whole body is in";
    // Without this the server holds back the rest of the body and the next wait runs into its time
    // limit.
    server_.releaseHeldReplies();
    ASSERT_TRUE(runUntil([&] { return endedIn(events); }));

    EXPECT_EQ(events.front().phase, HttpPhase::began);
    EXPECT_EQ(events.front().bytesEstimated, static_cast<std::int64_t>(BIG.size()));
    EXPECT_EQ(midway.bytesEstimated, static_cast<std::int64_t>(BIG.size()));
    std::int64_t last = 0;
    for (const HttpEvent& event : events) {
        EXPECT_GE(event.bytesTransferred, last) << "progress never goes back";
        last = event.bytesTransferred;
    }
    const HttpEvent& ended = events.back();
    EXPECT_FALSE(ended.isError) << ended.errorMessage;
    EXPECT_EQ(ended.status, 200);
    EXPECT_EQ(ended.bytesTransferred, static_cast<std::int64_t>(BIG.size()));
    // The body went to the file, so the event carries none. An error page is treated differently,
    // as the next test shows.
    EXPECT_TRUE(ended.response.empty());
    EXPECT_EQ(*files_.read(Folder::documents, "cache/big.bin"), BIG);
    EXPECT_EQ(files_.list(Folder::documents, "cache")->size(), 1u) << "no temporary file is left";
}

TEST_F(HttpTest, AFailedDownloadLeavesTheOldFile) {
    ASSERT_TRUE(files_.write(Folder::documents, "page.html", "old").ok());
    std::vector<HttpEvent> events;
    ASSERT_TRUE(http_.download({.url = server_.url("/nowhere")}, Folder::documents, "page.html", recordInto(events)).ok());
    ASSERT_TRUE(runUntil([&] { return endedIn(events); }));
    EXPECT_EQ(events.back().status, 404);
    // The body of a 404 is handed over in the event and must not replace the file that was to be
    // overwritten.
    EXPECT_EQ(events.back().response, "no such page");
    EXPECT_EQ(*files_.read(Folder::documents, "page.html"), "old");

    // A target outside the folder is refused by the call itself, with no request started.
    auto outside = http_.download({.url = server_.url("/big")}, Folder::documents, "../escape.bin", recordInto(events));
    ASSERT_FALSE(outside.ok());
    EXPECT_EQ(outside.errorKind(), ErrorKind::outsideFolder);
}

TEST_F(HttpTest, UploadSendsTheFileWithProgress) {
    const std::string bytes = patterned(200 * 1024);
    ASSERT_TRUE(files_.write(Folder::documents, "report.bin", bytes).ok());
    std::vector<HttpEvent> events;
    auto id = http_.upload({.url = server_.url("/upload"), .method = "POST", .reportProgress = true},
                           Folder::documents, "report.bin", recordInto(events));
    ASSERT_TRUE(id.ok()) << id.error();
    ASSERT_TRUE(runUntil([&] { return endedIn(events); }));

    const auto requests = server_.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, bytes);
    EXPECT_EQ(events.front().phase, HttpPhase::began);
    // For an upload the estimate is the size of the file sent, 204,800 bytes, from the first event
    // to the last, not that of the short answer.
    for (const HttpEvent& event : events) EXPECT_EQ(event.bytesEstimated, static_cast<std::int64_t>(bytes.size()));
    EXPECT_EQ(events.back().status, 201);
    EXPECT_EQ(events.back().response, std::to_string(bytes.size()));
    EXPECT_EQ(events.back().bytesTransferred, static_cast<std::int64_t>(bytes.size()));

    // A missing source file is also reported by the call itself and not through an event.
    EXPECT_EQ(http_.upload({.url = server_.url("/upload")}, Folder::documents, "missing.bin", recordInto(events))
                  .errorKind(),
              ErrorKind::notFound);
}

TEST_F(HttpTest, BadRequestsAreRefusedBeforeAnythingIsSent) {
    // Each entry has one defect: a scheme other than HTTP or none at all, a space inside the
    // method, a line break in a header value that would begin a second header, or a time limit of
    // zero.
    const HttpRequest bad[] = {
        {.url = "ftp://127.0.0.1/x"},
        {.url = "file:///etc/passwd"},
        {.url = "127.0.0.1/no-scheme"},
        {.url = server_.url("/hello"), .method = "GE T"},
        {.url = server_.url("/hello"), .headers = {{"X-Evil", "a\r\nInjected: yes"}}},
        {.url = server_.url("/hello"), .timeoutSeconds = 0},
    };
    for (const HttpRequest& request : bad) {
        auto id = http_.request(request, [](const HttpEvent&) { FAIL() << "no event for a refused request"; });
        EXPECT_FALSE(id.ok()) << request.url << " " << request.method;
    }
    // A few rounds of update give a request that was wrongly started the chance to reach the
    // server before the count is checked.
    for (int frame = 0; frame < 3; ++frame) http_.update();
    EXPECT_EQ(server_.requestCount(), 0u);
}

}  // namespace
}  // namespace platform
