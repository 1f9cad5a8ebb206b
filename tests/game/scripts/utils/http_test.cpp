// The game's HTTP requests against a local server: bodies and headers, the sorting of answers
// into success, retry and failure, cancelling (also while a resend waits), cookies, and file
// download, upload and multipart upload with their progress.
#include "scripts/utils/http.h"

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "tests/game/scripts/utils/http_fixture.h"

namespace {

using gametest::HttpFixture;
using platform::testing::ReceivedRequest;
using platform::testing::Reply;
using utils::Http;
using utils::Value;

// Collects what the callbacks of one request report. The counts catch a callback that runs twice
// or both callbacks running, which a single flag would hide; done() turns true with the first of
// either.
struct Outcome {
    int successes = 0, errors = 0;
    Value body;
    Http::Details details;
    int status = 0;
    std::string statusMessage, url;
    Value errorBody;
    bool done() const { return successes + errors > 0; }
};

// Takes options by value and replaces their two callbacks, keeping everything else the caller set.
// The callbacks hold a reference to outcome, so it must live until the request has ended or been
// cancelled. The loops below declare one per case and finish that case before it goes out of
// scope.
Http::RequestOptions recording(Outcome& outcome, Http::RequestOptions options = {}) {
    options.success = [&outcome](const Value& body, const Http::Details& details) {
        ++outcome.successes;
        outcome.body = body;
        outcome.details = details;
    };
    options.error = [&outcome](int status, const std::string& message, const Value& body, const std::string& url) {
        ++outcome.errors;
        outcome.status = status;
        outcome.statusMessage = message;
        outcome.errorBody = body;
        outcome.url = url;
    };
    return options;
}

TEST(HttpEncoding, FormFieldsAreUrlEncoded) {
    // A blank becomes "+", and "&" is escaped so that it cannot end the field. The lone "\n" is
    // first widened to "\r\n", hence %0D%0A and not just %0A.
    EXPECT_EQ(Http::formEncode(Value{{"k", "a b&c"}, {"n", "x\ny"}}), "k=a+b%26c&n=x%0D%0Ay");
    // Escaping works on UTF-8 bytes, so one character of two bytes gives two escapes.
    EXPECT_EQ(Http::urlEncode("é"), "%C3%A9");
}

// A comma separates cookies, and what follows the first ";" of a cookie is dropped. No header
// gives no cookies, and of two values for one name the later wins. In "lonely,,=x" each piece is
// skipped: the first has no "=", the second is empty and the third has no name.
TEST(HttpCookies, ParsedFromSetCookieWithTrimmedNames) {
    struct Case {
        std::optional<std::string_view> header;
        Http::Cookies cookies;
    } cases[] = {
        {std::nullopt, {}},
        {"a=1; Path=/", {{"a", "1"}}},
        {"a=1; Path=/, b=2", {{"a", "1"}, {"b", "2"}}},  // the blank before b is not part of its name
        {"a=1,a=3", {{"a", "3"}}},
        {"lonely,,=x", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Http::parseCookies(c.header), c.cookies) << c.header.value_or("(none)");
}

// The method is given in lower case and must arrive in upper case. The object is written without
// blanks, so {"a":1} is 7 bytes long, and the cookies are joined by ";" with no blank after it.
TEST_F(HttpFixture, JsonPostSendsItsTextTypeAndLength) {
    Outcome outcome;
    Http::RequestOptions options = recording(outcome);
    options.method = "post";
    options.reqType = "json";
    options.reqData = Value{{"a", 1}};
    options.cookies = Http::Cookies{{"s", "1"}, {"t", "2"}};
    http.request(server.url("/p"), std::move(options));
    ASSERT_TRUE(run([&] { return outcome.done(); }));
    const ReceivedRequest sent = server.requests().at(0);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.body, R"({"a":1})");
    EXPECT_EQ(sent.headers.at("content-type"), "application/json");
    EXPECT_EQ(sent.headers.at("content-length"), "7");
    EXPECT_EQ(sent.headers.at("cookie"), "s=1;t=2");
    EXPECT_EQ(outcome.successes, 1);
}

// A PUT without data still sends "{}". With type "json" a string counts as finished JSON and goes
// out as it is, so "[1]" does not gain quotes; with an empty type a string is sent as plain text.
TEST_F(HttpFixture, BodiesByTypeAndMethod) {
    struct Case {
        const char* method;
        std::optional<Value> data;
        const char* reqType;
        const char* body;
        std::optional<std::string> contentType;
    } cases[] = {
        {"PUT", std::nullopt, "", "{}", std::nullopt},
        {"POST", Value{{"k", "a b&c"}}, "form", "k=a+b%26c", "application/x-www-form-urlencoded"},
        {"POST", Value("plain"), "", "plain", std::nullopt},
        {"POST", Value("[1]"), "json", "[1]", "application/json"},
    };
    for (const Case& c : cases) {
        Outcome outcome;
        Http::RequestOptions options = recording(outcome);
        options.method = c.method;
        options.reqData = c.data;
        options.reqType = c.reqType;
        // The server keeps the requests of earlier cases, so the count before sending is the index
        // at which this case's request will appear.
        const std::size_t before = server.requestCount();
        http.request(server.url("/b"), std::move(options));
        ASSERT_TRUE(run([&] { return outcome.done(); }));
        const ReceivedRequest sent = server.requests().at(before);
        EXPECT_EQ(sent.body, c.body) << c.method << " " << c.reqType;
        // Without a type of ours the HTTP client may add its own default, so only ours are checked.
        if (c.contentType) {
            EXPECT_EQ(sent.headers.at("content-type"), *c.contentType) << c.body;
        }
    }
}

// Type "json" refuses a bare number, the empty type refuses an object, and an empty URL is refused
// whatever the options. The refusal is thrown by request() itself, and the count at the end shows
// that a refused request leaves no registration behind.
TEST_F(HttpFixture, DataThatDoesNotFitItsTypeIsRefusedBeforeSending) {
    Http::RequestOptions options;
    options.reqType = "json";
    options.reqData = Value(5);
    // Passed as a copy, not moved, because the same options are changed and used again for the
    // next call.
    EXPECT_THROW(http.request(server.url("/"), options), std::invalid_argument);
    options.reqType = "";
    options.reqData = Value{{"a", 1}};
    EXPECT_THROW(http.request(server.url("/"), options), std::invalid_argument);
    EXPECT_THROW(http.request("", {}), std::invalid_argument);
    EXPECT_EQ(http.registeredCount(), 0u);
}

// The 2xx answers here count as success and the others as failure. An answer with an error status
// is final: the 500 is sent once, unlike an unreachable network, which is tried again. The 302 is
// not followed either, but reported as an error with its own status.
TEST_F(HttpFixture, AnswersBySortAndMethod) {
    struct Case {
        const char* method;
        int status;
        int sends;      // attempts the server saw
        bool success;
    } cases[] = {
        {"GET", 200, 1, true},  {"POST", 201, 1, true}, {"GET", 204, 1, true},
        {"GET", 404, 1, false}, {"POST", 500, 1, false}, {"GET", 302, 1, false},
    };
    for (const Case& c : cases) {
        // The status is captured by value because the lambda runs later, on the server's threads.
        // It is replaced only between requests, once the previous case has its outcome.
        reply = [status = c.status](const ReceivedRequest&) {
            Reply r;
            r.status = status;
            r.reason = status == 404 ? "Not Found" : "Whatever";
            r.body = "b";
            return r;
        };
        Outcome outcome;
        Http::RequestOptions options = recording(outcome);
        options.method = c.method;
        options.reqData = Value("x");
        const std::size_t before = server.requestCount();
        http.request(server.url("/s"), std::move(options));
        ASSERT_TRUE(run([&] { return outcome.done(); }));
        // The server counts over all cases, so only the difference belongs to this one.
        EXPECT_EQ(server.requestCount() - before, static_cast<std::size_t>(c.sends)) << c.status;
        EXPECT_EQ(outcome.successes, c.success ? 1 : 0) << c.method << " " << c.status;
        EXPECT_EQ(outcome.errors, c.success ? 0 : 1) << c.method << " " << c.status;
        if (!c.success) {
            EXPECT_EQ(outcome.status, c.status);
            // No respType was set, so the body of a failed answer arrives as plain text.
            EXPECT_EQ(outcome.errorBody, Value("b"));
            EXPECT_EQ(outcome.url, server.url("/s"));
        }
    }
    // Success and failure both have to remove the request from the register; one forgotten entry
    // from the six cases would show here.
    EXPECT_EQ(http.registeredCount(), 0u);
}

// The message given to the error callback is the text the server wrote after the status code.
TEST_F(HttpFixture, NotFoundCarriesTheReasonOfItsStatusLine) {
    reply = [](const ReceivedRequest&) { return Reply{.status = 404, .reason = "Not Found", .body = "gone"}; };
    Outcome outcome;
    http.request(server.url("/x"), recording(outcome));
    ASSERT_TRUE(run([&] { return outcome.done(); }));
    EXPECT_EQ(outcome.statusMessage, "Not Found");
}

// A GET is tried three times and a POST twice, with a wait between attempts. The error callback
// must stay silent until the last attempt has failed, so one error is expected whatever the number
// of attempts.
TEST_F(HttpFixture, UnreachableNetworkIsRetriedASecondApartThenFails) {
    struct Case {
        const char* method;
        int sends;
    } cases[] = {{"GET", 3}, {"POST", 2}};
    for (const Case& c : cases) {
        // The fixture lives through both cases, so the lines of the GET would otherwise be counted
        // for the POST too.
        console.clear();
        Outcome outcome;
        Http::RequestOptions options = recording(outcome);
        options.method = c.method;
        options.reqData = Value("x");
        const double start = nowMs;
        // Nothing listens on this port, so an attempt fails without any HTTP answer; the status
        // reported for that is -1.
        http.request(closedUrl(), std::move(options));
        ASSERT_TRUE(run([&] { return outcome.done(); }));
        EXPECT_EQ(outcome.errors, 1);
        EXPECT_EQ(outcome.status, -1);
        int waits = 0;
        // The comparison adds 1 for a matching line and 0 for another. There is no wait after the
        // last attempt, so a GET gives 2 lines and a POST gives 1.
        for (const auto& line : console) waits += line == "Network was unreachable, waiting a second before retrying.";
        EXPECT_EQ(waits, c.sends - 1) << c.method;
        // This is manual time: run() adds 100 ms a pass, so a wait of one second takes about ten
        // quick passes. For a GET at least 2000 ms must have gone by, for a POST 1000 ms.
        EXPECT_GE(nowMs - start, 1000.0 * (c.sends - 1)) << c.method;
    }
}

TEST_F(HttpFixture, JsonAnswersAreDecodedAndCookiesCollected) {
    reply = [](const ReceivedRequest&) {
        // The same header is sent twice, and both must be kept. The blank in front of b must not
        // become part of the cookie's name.
        return Reply{.headers = {{"Set-Cookie", "a=1; Path=/"}, {"Set-Cookie", " b=2"}}, .body = R"({"ok":true})"};
    };
    Outcome outcome;
    Http::RequestOptions options = recording(outcome);
    options.respType = "json";
    http.request(server.url("/j"), std::move(options));
    ASSERT_TRUE(run([&] { return outcome.done(); }));
    // With respType "json" the callback receives the decoded object instead of the text.
    EXPECT_EQ(outcome.body, (Value{{"ok", true}}));
    EXPECT_EQ(outcome.details.cookies, (Http::Cookies{{"a", "1"}, {"b", "2"}}));
}

TEST_F(HttpFixture, CancelRequestCallsErrorOnceAndNothingLater) {
    reply = [](const ReceivedRequest&) { return Reply{.hang = true}; };
    Outcome outcome;
    const std::string id = http.request(server.url("/hang"), recording(outcome));
    // The cancel should meet a request already under way, so the test first waits until the server
    // has seen it.
    ASSERT_TRUE(run([&] { return server.requestCount() == 1; }));
    http.cancelRequest(id);
    // There is no run() between the cancel and this check: the error callback is called inside
    // cancelRequest, with status -2.
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.status, -2);
    EXPECT_EQ(outcome.statusMessage, "User cancelled request.");
    // The id is no longer registered, so a second cancel only writes a warning and does not call
    // the error callback again.
    http.cancelRequest(id);
    EXPECT_EQ(console.back(), "WARNING: Trying to cancel a network request as having finished when no network request is available for [" + id + "].");
    EXPECT_EQ(outcome.errors, 1);
}

// Between two attempts only a timer stands for the request, so cancelling has to remove that timer
// too. The two ways differ in what the caller hears: cancelRequest reports an error with -2,
// cancelCurrentRequests drops the request without a callback.
TEST_F(HttpFixture, CancellingDuringTheWaitBeforeAResendStopsTheResend) {
    for (const bool allCurrent : {false, true}) {
        Outcome outcome;
        const std::string id = http.request(closedUrl(), recording(outcome));
        ASSERT_TRUE(run([&] { return timers.activeCount() == 1; }));  // the first attempt failed; a resend waits
        if (allCurrent) {
            http.cancelCurrentRequests();
            EXPECT_EQ(outcome.errors, 0);
            EXPECT_FALSE(http.isRegistered(id));
        } else {
            http.cancelRequest(id);
            EXPECT_EQ(outcome.errors, 1);
            EXPECT_EQ(outcome.status, -2);
        }
        EXPECT_EQ(timers.activeCount(), 0u);
        // Moves manual time on by 5 seconds, about fifty passes and far more than the one-second
        // wait, so a timer left behind would fire and its resend would show up in the counts.
        const double until = nowMs + 5000;
        run([&] { return nowMs > until; });
        EXPECT_EQ(outcome.successes, 0);
        EXPECT_EQ(outcome.errors, allCurrent ? 0 : 1);
    }
}

TEST_F(HttpFixture, CancelCurrentRequestsSparesBackgroundOnes) {
    reply = [](const ReceivedRequest& r) { return r.path == "/hang" ? Reply{.hang = true} : Reply{}; };
    Outcome dropped, kept;
    const std::string droppedId = http.request(server.url("/hang"), recording(dropped));
    Http::RequestOptions background = recording(kept);
    background.background = true;
    http.request(server.url("/ok"), std::move(background));
    // Called before any polling, so neither request can have finished yet and only the background
    // flag decides which one survives.
    http.cancelCurrentRequests();
    EXPECT_FALSE(http.isRegistered(droppedId));
    ASSERT_TRUE(run([&] { return kept.done(); }));
    EXPECT_EQ(kept.successes, 1);
    // A dropped request calls neither success nor error.
    EXPECT_FALSE(dropped.done());
}

TEST_F(HttpFixture, DownloadReportsStartProgressAndTheFile) {
    const std::string payload(50000, 'd');
    reply = [&payload](const ReceivedRequest&) {
        // The 50000 bytes go out in pieces of 10000, and after the first piece the server waits to
        // be released. This lets the test see the start callback while the transfer is still
        // unfinished.
        return Reply{.body = payload, .pieceSize = 10000, .holdAfterFirstPiece = true};
    };
    std::optional<std::int64_t> estimated;
    std::vector<std::int64_t> progress;
    bool done = false;
    Http::TransferOptions options;
    options.start = [&](std::int64_t bytes) { estimated = bytes; };
    options.progress = [&](std::int64_t bytes, std::int64_t total) {
        EXPECT_EQ(total, 50000);
        progress.push_back(bytes);
    };
    // The callback must name the target as it was passed in. With another path or folder done
    // stays false, and the wait below runs into its time limit.
    options.success = [&](const std::string& path, platform::Folder folder, const std::string&) {
        done = path == "got.bin" && folder == platform::Folder::documents;
    };
    http.download(server.url("/file"), "got.bin", platform::Folder::documents, std::move(options));
    // The server holds the rest of the body until the transfer has begun.
    ASSERT_TRUE(run([&] { return estimated.has_value(); }));
    EXPECT_EQ(estimated, 50000);
    // Without this the rest of the body would never be sent and the download could not finish.
    server.releaseHeldReplies();
    ASSERT_TRUE(run([&] { return done; }));
    // How often progress is reported is left open; it may repeat a value but must not go back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(gametest::contentOf(folders.documents() / "got.bin"), payload);
}

TEST_F(HttpFixture, UploadSendsTheFilesRealLength) {
    gametest::writeText(folders.documents() / "up.bin", std::string(3000, 'u'));
    std::string answer;
    std::int64_t lastProgress = 0;
    Http::TransferOptions options;
    options.method = "post";
    options.progress = [&](std::int64_t sent, std::int64_t) { lastProgress = sent; };
    // An empty answer is stored as "-", so the wait below still ends and the comparison fails with
    // a clear message instead of a timeout.
    options.success = [&](const std::string&, platform::Folder, const std::string& body) { answer = body.empty() ? "-" : body; };
    reply = [](const ReceivedRequest&) { return Reply{.body = "thanks"}; };
    http.upload(server.url("/up"), "up.bin", platform::Folder::documents, std::move(options));
    ASSERT_TRUE(run([&] { return !answer.empty(); }));
    EXPECT_EQ(answer, "thanks");
    const ReceivedRequest sent = server.requests().at(0);
    // Header, received body and last progress report must agree on the 3000 bytes of the file.
    EXPECT_EQ(sent.headers.at("content-length"), "3000");
    EXPECT_EQ(sent.body.size(), 3000u);
    EXPECT_EQ(lastProgress, 3000);
}

TEST_F(HttpFixture, MultipartBodyHasFieldsThenFilesAndTheBodyFileGoes) {
    gametest::writeText(folders.documents() / "pic.png", "PNGDATA");
    Http::MultipartOptions options;
    options.fields = {{"user", "hog"}};
    options.files = {{"shot", "pic.png", "image/png", "pic.png", platform::Folder::documents}};
    std::optional<std::string> answer;
    options.success = [&](const std::string& body) { answer = body; };
    http.multipartUpload(server.url("/m"), std::move(options));
    ASSERT_TRUE(run([&] { return answer.has_value(); }));
    const ReceivedRequest sent = server.requests().at(0);
    // The fixture's clock always gives 1700000000, and the boundary is built from it. That makes
    // the whole body predictable, so it can be compared byte for byte.
    const std::string boundary = "QUACK1700000000";
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.headers.at("content-type"), "multipart/form-data; boundary=" + boundary);
    // The body opens with two line breaks before the first boundary, and fields come before files.
    // The file's content is followed by an extra blank line, and the last boundary ends in "--".
    // Any change to these line breaks changes what servers receive.
    EXPECT_EQ(sent.body, "\r\n\r\n--" + boundary +
                             "\r\nContent-Disposition: form-data; name=\"user\"\r\n\r\nhog\r\n--" + boundary +
                             "\r\nContent-Disposition: form-data; name=\"shot\"; filename=\"pic.png\"\r\n"
                             "Content-Type: image/png\r\n\r\nPNGDATA\r\n\r\n--" + boundary + "--\r\n");
    // The body is put together in a file in the temporary folder, which must be gone once the
    // answer has been handled.
    EXPECT_TRUE(std::filesystem::is_empty(folders.files().root(platform::Folder::temporary)));
}

TEST_F(HttpFixture, MultipartWithAMissingFileFailsBeforeSending) {
    Http::MultipartOptions options;
    options.files = {{"shot", "none.png", "image/png", "none.png", platform::Folder::documents}};
    // The missing file is reported by an exception from the call itself, so no half-built body
    // reaches the server.
    EXPECT_THROW(http.multipartUpload(server.url("/m"), std::move(options)), std::runtime_error);
    EXPECT_EQ(server.requestCount(), 0u);
}

}  // namespace
