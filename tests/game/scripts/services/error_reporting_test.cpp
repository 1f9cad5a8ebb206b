// The error handler end to end: an error escaping a frame of a running game posts the report to
// a local server, sends the "error" event, shows the alert and, after "Ok", goes to the splash.
// The report only travels over https; the local server is plain http, which the service accepts
// only through its test-only switch, and the refusal of http is checked without it.
#include "scripts/services/error_reporting.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_folders.h"
#include "platform/dialogs/alert_panel.h"
#include "platform/display/text.h"
#include "platform/http/local_http_server.h"
#include "platform/input/runtime_input.h"
#include "scripts/globals.h"
#include "scripts/services/analytics.h"
#include "scripts/utils/platform.h"
#include "support/game_harness.h"

namespace {

using services::ErrorReportingService;
using platform::testing::LocalHttpServer;
using platform::testing::ReceivedRequest;
using platform::testing::Reply;

// Has no content; the tests tell scenes apart by the name they are registered under.
struct NamedScene : platform::Scene {};

// Starts from the desktop profile, which must exist because the result is dereferenced unchecked,
// and sets recognisable values for the fields that the report is later compared with.
platform::SystemInfo phone() {
    platform::SystemInfo info = *platform::SystemInfo::profileNamed("desktop");
    info.platformName = "Android";
    info.model = "Nexus 7";
    info.deviceName = "hogs-phone";
    info.architecture = "armeabi-v7a";
    info.platformVersion = "4.4";
    info.appVersion = "1.2";
    return info;
}

struct ErrorFixture : ::testing::Test {
    // The two flags choose the service's setup: plainHttp is the test-only switch, and withServer
    // = false passes an empty address. Members are built in the order of their declaration, not of
    // this list, so anything a member's initializer uses must be declared above it.
    explicit ErrorFixture(bool plainHttp = true, bool withServer = true)
        : h(),
          input(h.runtime()),
          alerts(h.runtime(), input.input().events()),
          scenes(h.runtime().stage().scenes(), h.runtime().transitions(), 480, 320),
          http(client, h.runtime().timers(), folders.files(), [] { return std::int64_t{1}; }),
          service({http, alerts, scenes, system, withServer ? reportServer.url("") : "", plainHttp, &h.clock()}) {
        utils::Platform::init({"Android", "google", "Nexus 7", "device"});
        Globals::dev() = false;  // a player's build, which sends the "error" event
        http.setConsole([](std::string_view) {});
        for (const char* name : {"scripts.scenes.splash", "scripts.scenes.test"})
            scenes.registerScene(name, [] { return std::make_unique<NamedScene>(); });
        // Starting away from the splash lets a test see that the error handling moved there.
        scenes.gotoScene("scripts.scenes.test");
        // The handler's result goes back to the runtime: true means the error is dealt with and
        // the game goes on, false leaves it to the platform.
        h.runtime().setUnhandledErrorHandler([this](const platform::ErrorEvent& e) {
            return service.errorHandler({e.name, e.errorMessage, e.stackTrace});
        });
        // The client makes progress only when it is updated, so requests and replies move while a
        // test steps frames and stand still otherwise.
        updates = h.runtime().onFrame([this](const platform::FrameEvent&) { client.update(); });
        analytics.start("TESTKEY0000000000000");
        services::AnalyticsService::connect({&analytics, {}, {}, {}});
    }
    ~ErrorFixture() override {
        // Detached here because the service class and the runtime's handler still refer to members
        // that are destroyed after this body.
        services::AnalyticsService::connect({});
        h.runtime().setUnhandledErrorHandler({});
    }

    // The analytics events logged so far.
    std::vector<utils::Value> events() const {
        std::vector<utils::Value> logged;
        std::istringstream lines(gametest::contentOf(folders.documents() / "analytics.log"));
        // The log holds one JSON value per line, so a line that is not valid JSON fails the test
        // here.
        for (std::string line; std::getline(lines, line);) logged.push_back(utils::Value::parse(line));
        return logged;
    }

    // What the alert on screen tells the player.
    std::string alertMessage() const {
        // Gives an empty string when there is no such object or it is not a text, so a missing
        // alert fails as a wrong message and not as a crash.
        const auto* text = dynamic_cast<const platform::Text*>(h.find("alert.message"));
        return text ? text->text() : std::string();
    }

    void failNextFrame(const std::string& message) {
        // The exception is thrown when the runtime runs the posted function during a later step,
        // not here, so the caller must step frames before expecting an effect.
        h.runtime().post([message] { throw std::runtime_error(message); });
    }
    // The log's lines at error level that tell of an unhandled error.
    std::vector<std::string> unhandledErrorLines() const {
        std::vector<std::string> found;
        for (const std::string& line : folders.logLines())
            if (line.starts_with("error:") && line.find("Unhandled error: ") != std::string::npos) found.push_back(line);
        return found;
    }
    // Steps frames (and waits briefly on the socket) until the condition holds.
    bool stepUntil(const std::function<bool()>& done, int frames = 300) {
        // The condition is tested before each frame and once more at the end. The default of 300
        // frames bounds the wait when it never holds; a condition that is always false simply runs
        // the given number of frames, which gives an unwanted report time to arrive.
        for (int i = 0; i < frames && !done(); ++i) {
            client.waitForActivity(std::chrono::milliseconds(2));
            h.step();
        }
        return done();
    }

    // Declared first because the client and the analytics below are built from its files.
    gametest::GameFolders folders;
    LocalHttpServer reportServer{[](const ReceivedRequest&) { return Reply{.body = "filed"}; }};
    // The service looks at this object at the time of an error, so a test may change it after
    // construction.
    platform::SystemInfo system = phone();
    harness::GameHarness h;
    platform::RuntimeInput input;
    platform::NativeAlerts alerts;
    platform::SceneManager scenes;
    platform::Http client{folders.files()};
    utils::Http http;
    ErrorReportingService service;
    platform::Analytics analytics{folders.files(), h.clock()};
    // Declared last and so destroyed first, before the client that its callback uses.
    platform::Subscription updates;
};

TEST_F(ErrorFixture, AnUnhandledErrorIsReportedAlertedAndEndsAtTheSplash) {
    failNextFrame("boom");
    // The post and the alert need not come in the same frame, so both are awaited before anything
    // is checked.
    ASSERT_TRUE(stepUntil([&] { return reportServer.requestCount() == 1 && static_cast<bool>(alerts.shown()); }));

    const ReceivedRequest posted = reportServer.requests().at(0);
    EXPECT_EQ(posted.method, "POST");
    EXPECT_EQ(posted.path, "/report");
    EXPECT_EQ(posted.headers.at("content-type"), "application/json");
    const utils::Value report = utils::Value::parse(posted.body);
    EXPECT_EQ(report["app"], (utils::Value{{"name", "Hogsworth"}, {"version", "1.2"}}));
    EXPECT_EQ(report["device"]["model"], "Nexus 7");
    EXPECT_EQ(report["device"]["name"], "hogs-phone");
    EXPECT_EQ(report["device"]["architectureId"], "armeabi-v7a");
    EXPECT_EQ(report["device"]["platformName"], "Android");
    EXPECT_EQ(report["device"]["platformVersion"], "4.4");
    EXPECT_FALSE(report["device"].contains("deviceId")) << "the platform gives none";
    EXPECT_EQ(report["error"]["name"], "unhandledError");
    EXPECT_EQ(report["error"]["message"], "boom");
    EXPECT_TRUE(report["error"]["rawStack"].get<std::string>().starts_with("\nstack traceback:\n"));

    const auto logged = events();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0]["event"], "error");
    // The event carries the parts of the report as JSON text, not as nested values, hence the
    // comparison with dump().
    EXPECT_EQ(logged[0]["params"]["app"], report["app"].dump());
    EXPECT_EQ(logged[0]["params"]["error"], report["error"].dump());

    const platform::AlertPanel* panel = alerts.panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->buttonCount(), 1u);
    EXPECT_EQ(alertMessage(), "An unknown error has occurred and an error report has been submitted.");
    // The scene changes on the player's answer, not when the alert appears.
    EXPECT_EQ(scenes.currentSceneName(), "scripts.scenes.test");
    h.pressKey("Return");
    ASSERT_TRUE(stepUntil([&] { return scenes.currentSceneName() == "scripts.scenes.splash"; }));
    EXPECT_FALSE(service.isAlertShowing());
    // The server counts the request before the client has handled the reply, so the line about
    // success may take some more frames.
    EXPECT_TRUE(stepUntil([&] {
        const auto& lines = folders.logLines();
        return std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
                   return l.find("Error reporting post has succeeded.") != std::string::npos;
               }) != lines.end();
    }));
}

TEST_F(ErrorFixture, AFurtherErrorWhileTheAlertShowsIsOnlyLogged) {
    failNextFrame("first");
    ASSERT_TRUE(stepUntil([&] { return static_cast<bool>(alerts.shown()) && reportServer.requestCount() == 1; }));
    failNextFrame("second");
    // Five frames are enough for the posted error to be thrown and handled while the first alert
    // is still up.
    h.step(5);
    EXPECT_EQ(alerts.queued(), 0u);
    EXPECT_EQ(events().size(), 1u);
    EXPECT_FALSE(h.runtime().quitRequested()) << "the error counts as handled";
    // Twenty more frames in which a second report would show up at the server if one had been
    // sent.
    stepUntil([] { return false; }, 20);
    EXPECT_EQ(reportServer.requestCount(), 1u);
    // Once the alert is answered the next error is reported again.
    h.pressKey("Return");
    ASSERT_TRUE(stepUntil([&] { return !service.isAlertShowing(); }));
    failNextFrame("third");
    ASSERT_TRUE(stepUntil([&] { return reportServer.requestCount() == 2; }));
}

TEST_F(ErrorFixture, TheSameErrorSoonAgainIsAlertedButNotReportedAgain) {
    // Each round: the error, then "Ok" back to the splash. A failure that comes back at every
    // restart must not file a report per round.
    std::vector<std::string> told;
    // Waits for the alert, notes its message before the key dismisses it, then runs ten more
    // frames so that a late report is counted in its own round.
    const auto round = [&](const std::string& message) {
        failNextFrame(message);
        EXPECT_TRUE(stepUntil([&] { return static_cast<bool>(alerts.shown()); })) << message;
        told.push_back(alertMessage());
        h.pressKey("Return");
        EXPECT_TRUE(stepUntil([&] { return !service.isAlertShowing(); })) << message;
        stepUntil([] { return false; }, 10);
    };
    round("title broke");
    ASSERT_EQ(reportServer.requestCount(), 1u);
    round("title broke");
    round("title broke");
    EXPECT_EQ(reportServer.requestCount(), 1u);
    // A repeat is held back from the analytics as well as from the server.
    EXPECT_EQ(events().size(), 1u);
    EXPECT_EQ(scenes.currentSceneName(), "scripts.scenes.splash") << "the player is still sent back";

    round("something else");
    EXPECT_TRUE(stepUntil([&] { return reportServer.requestCount() == 2; })) << "another error is reported";

    // Once the last one is a while back, the first error counts as new again.
    h.clock().advance(ErrorReportingService::REPEAT_WINDOW_MS);
    round("something else");
    EXPECT_TRUE(stepUntil([&] { return reportServer.requestCount() == 3; }));
    EXPECT_EQ(events().size(), 3u);

    // Only the rounds that sent a report say one was submitted.
    const std::string submitted(ErrorReportingService::ALERT_MESSAGE);
    const std::string unreported(ErrorReportingService::ALERT_MESSAGE_UNREPORTED);
    // Five rounds: the new error, its two repeats, the other error, and that one again after the
    // window. The three marked as submitted match the three requests and three events.
    EXPECT_EQ(told, (std::vector<std::string>{submitted, unreported, unreported, submitted, submitted}));
}

TEST_F(ErrorFixture, ABareStackTraceIsDroppedSilently) {
    // The stack is the heading with no frame below it. The handler returns true, so the error
    // counts as handled although nobody is told.
    EXPECT_TRUE(service.errorHandler({"unhandledError", "x", "\nstack traceback:"}));
    EXPECT_FALSE(alerts.shown());
    EXPECT_TRUE(events().empty());
}

TEST_F(ErrorFixture, OnWindowsThePlatformShowsItsOwnError) {
    system.platformName = "Win";
    // This stack does have a frame, so the refusal comes from the platform name alone.
    EXPECT_FALSE(service.errorHandler({"unhandledError", "x", "\nstack traceback:\n\tframe"}));
    EXPECT_FALSE(alerts.shown());
}

// An empty server gives no endpoint whatever the switch says, and the switch admits http but not
// other schemes such as ftp. A trailing slash is not doubled when "/report" is added.
TEST(ErrorReportEndpoint, OnlyHttpsUnlessTheTestSwitchIsOn) {
    struct Case {
        const char* server;
        bool plainHttpAllowed;
        std::optional<std::string> endpoint;
    } cases[] = {
        {"", false, std::nullopt},
        {"", true, std::nullopt},
        {"http://reports.example.org", false, std::nullopt},
        {"ftp://reports.example.org", true, std::nullopt},
        {"https://reports.example.org", false, "https://reports.example.org/report"},
        {"https://reports.example.org/", false, "https://reports.example.org/report"},
        {"http://127.0.0.1:8080", true, "http://127.0.0.1:8080/report"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorReportingService::endpoint(c.server, c.plainHttpAllowed), c.endpoint) << c.server;
}

struct PlainServerFixture : ErrorFixture {
    // The server is running and its http address is passed on, but the switch is off, so the
    // service has to refuse it.
    PlainServerFixture() : ErrorFixture(false) {}
};

TEST_F(PlainServerFixture, APlainHttpServerGetsNoReportButThePlayerStillSeesTheAlert) {
    failNextFrame("boom");
    ASSERT_TRUE(stepUntil([&] { return static_cast<bool>(alerts.shown()); }));
    EXPECT_EQ(alertMessage(), "An unknown error has occurred.") << "no report was sent, so none is claimed";
    stepUntil([] { return false; }, 20);
    EXPECT_EQ(reportServer.requestCount(), 0u);
    // The analytics event does not depend on the report: it is sent even though no report can be.
    EXPECT_EQ(events().size(), 1u);
}

struct NoServerFixture : ErrorFixture {
    // The switch stays on, so the empty address is the sole reason that no report goes out.
    NoServerFixture() : ErrorFixture(true, false) {}
};

// The message often names the file at fault (a map, a level's data), and the alert does not: the
// log must have it whether a report goes out or not, and for every round of a repeated error.
void expectEveryErrorLogged(ErrorFixture& f, bool reportExpected) {
    const std::string message = "The map [r/worlds/x/levels/x-1/x-1.json] has no layer named [ground].";
    f.failNextFrame(message);
    ASSERT_TRUE(f.stepUntil([&] { return static_cast<bool>(f.alerts.shown()); }));
    // Thrown while the first alert is still up, so it gets no alert of its own and the log is the
    // one place where it appears.
    f.failNextFrame("while the alert shows");
    f.h.step(2);
    f.h.pressKey("Return");
    ASSERT_TRUE(f.stepUntil([&] { return !f.service.isAlertShowing(); }));
    f.failNextFrame(message);  // the same again: not reported, still logged
    ASSERT_TRUE(f.stepUntil([&] { return static_cast<bool>(f.alerts.shown()); }));
    f.stepUntil([] { return false; }, 10);

    // The log adds the exception's type and the place it escaped from; failNextFrame throws from a
    // posted function, hence "posted event".
    const std::string where = " (std::runtime_error, in posted event)";
    EXPECT_EQ(f.unhandledErrorLines(), (std::vector<std::string>{
                                           "error:\tUnhandled error: " + message + where,
                                           "error:\tUnhandled error: while the alert shows" + where,
                                           "error:\tUnhandled error: " + message + where}));
    // Three errors make at most one report: the second came during an alert and the third repeats
    // the first within the window.
    EXPECT_EQ(f.reportServer.requestCount(), reportExpected ? 1u : 0u);
}

TEST_F(ErrorFixture, EveryUnhandledErrorIsLoggedWithWhereItCameFromWhenReported) { expectEveryErrorLogged(*this, true); }
TEST_F(NoServerFixture, EveryUnhandledErrorIsLoggedWithWhereItCameFromThoughNoServerIsSet) {
    expectEveryErrorLogged(*this, false);
}
TEST_F(PlainServerFixture, EveryUnhandledErrorIsLoggedWithWhereItCameFromThoughTheServerIsRefused) {
    expectEveryErrorLogged(*this, false);
}

}  // namespace
