/*
 * Turns an unhandled error into a log line, a posted report, an analytics event and an alert whose
 * answer restarts the menus. errorHandler drives it: two early exits, the log line, a check for an
 * alert already up, then the repeat check, which decides whether a report is built and posted at
 * all. The result of post picks the alert's text. Two members carry state from one error to the
 * next: alert_, held until the alert is answered, and lastError_, the last error that got past the
 * alert check.
 */
#include "scripts/services/error_reporting.h"

#include <algorithm>
#include <utility>

#include "scripts/services/analytics.h"
#include "scripts/utils/log.h"

namespace services {

namespace {

constexpr std::string_view BARE_STACK_TRACE = "\nstack traceback:";

void putText(utils::Value& object, const char* key, const std::string& text) {
    if (!text.empty()) object[key] = text;
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The frames of a stack trace on one line: "std::runtime_error, in timer listener".
std::string framesOf(std::string_view stackTrace) {
    // For "\nstack traceback:\n\t[C++] std::runtime_error\n\tin timer listener" the header goes
    // first, the empty line left after it is skipped, and the two frames lose their tab and "[C++]
    // " before they are joined.
    if (startsWith(stackTrace, BARE_STACK_TRACE)) stackTrace.remove_prefix(BARE_STACK_TRACE.size());
    std::string frames;
    while (!stackTrace.empty()) {
        // On a last line without a newline find returns npos, which min turns into the rest of the
        // text; the min two lines down keeps remove_prefix within the view.
        const std::size_t end = std::min(stackTrace.find('\n'), stackTrace.size());
        std::string_view frame = stackTrace.substr(0, end);
        stackTrace.remove_prefix(std::min(end + 1, stackTrace.size()));
        while (!frame.empty() && (frame.front() == '\t' || frame.front() == ' ')) frame.remove_prefix(1);
        if (startsWith(frame, "[C++] ")) frame.remove_prefix(6);
        if (frame.empty()) continue;
        if (!frames.empty()) frames += ", ";
        frames += frame;
    }
    return frames;
}

}  // namespace

ErrorReportingService::ErrorReportingService(Connection connection) : c_(std::move(connection)) {}

// The alert's callback captures this, so an alert still open must not outlive the service.
ErrorReportingService::~ErrorReportingService() { c_.alerts.cancelAlert(alert_); }

utils::Value ErrorReportingService::buildReport(const platform::SystemInfo& system,
                                                const Globals::UnhandledErrorEvent& event) {
    utils::Value app = utils::Value::object();
    putText(app, "name", system.appName);
    putText(app, "version", system.appVersion);
    // The platform gives no device id nor texture limits: those members stay out.
    utils::Value device = utils::Value::object();
    putText(device, "architectureId", system.architecture);
    putText(device, "model", system.model);
    putText(device, "name", system.deviceName);
    putText(device, "platformName", system.platformName);
    putText(device, "platformVersion", system.platformVersion);
    utils::Value error = utils::Value::object();
    error["name"] = event.name;
    error["message"] = event.message;
    error["rawStack"] = event.stackTrace;
    return utils::Value{{"app", app}, {"device", device}, {"error", error}};
}

std::optional<std::string> ErrorReportingService::endpoint(std::string_view server, bool allowPlainHttp, std::string* why) {
    auto refuse = [why](std::string reason) -> std::optional<std::string> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (server.empty()) return refuse("no error-report server is configured");
    const bool secure = startsWith(server, "https://");
    if (!secure && !(allowPlainHttp && startsWith(server, "http://")))
        return refuse("the error-report server [" + std::string(server) + "] is not an https address");
    while (!server.empty() && server.back() == '/') server.remove_suffix(1);
    // Trailing slashes were stripped because REPORT_PATH brings its own leading one.
    return std::string(server) + std::string(REPORT_PATH);
}

bool ErrorReportingService::errorHandler(const Globals::UnhandledErrorEvent& event) {
    // Returns before anything is logged, remembered or shown, so on this platform the error is
    // left wholly to the caller.
    if (c_.system.platformName == "Win") return false;
    // A trace that is only the header, without a frame, counts as dealt with: no log line, report
    // or alert.
    if (event.stackTrace == BARE_STACK_TRACE) return true;
    // What went wrong is in the log whatever happens to the report: often the message names the
    // file at fault, which the player's alert does not.
    const std::string frames = framesOf(event.stackTrace);
    utils::log.error("Unhandled error: " + event.message + (frames.empty() ? "" : " (" + frames + ")"));
    // Tested before isRecentRepeat, so an error dropped here does not replace lastError_ or
    // restart its window.
    if (alert_) {
        utils::log.error("A further unhandled error while the error alert shows; not reported again.");
        return true;
    }

    bool reported = false;
    if (isRecentRepeat(event)) {
        utils::log.error("The same unhandled error again, shortly after the last; not reported again.");
    } else {
        const utils::Value report = buildReport(c_.system, event);
        reported = post(report);
        // Analytics gets the app and error parts as JSON text, without the device part, and gets
        // them even when post refused to send.
        AnalyticsService::Params params{{"app", report["app"].dump()}, {"error", report["error"].dump()}};
        AnalyticsService::logEvent("error", params);
    }

    const std::string_view message = reported ? ALERT_MESSAGE : ALERT_MESSAGE_UNREPORTED;
    alert_ = c_.alerts.showAlert(std::string(ALERT_TITLE), std::string(message), {std::string(ALERT_BUTTON)},
                                 [this](const platform::AlertResult&) {
                                     // Cleared before the scene change, so an error raised while
                                     // the splash loads gets its own alert.
                                     alert_ = {};
                                     platform::SceneOptions options;
                                     options.effect = "zoomInOutFade";
                                     options.time = SPLASH_EFFECT_MS;
                                     c_.scenes.gotoScene(SPLASH_SCENE, options);
                                 });
    return true;
}

bool ErrorReportingService::isRecentRepeat(const Globals::UnhandledErrorEvent& event) {
    const double now = (c_.clock ? *c_.clock : static_cast<const platform::Clock&>(ownClock_)).milliseconds();
    // The window runs from the last sighting, not the last report, because lastError_ is replaced
    // on repeats too. The same error at 0, 20000 and 40000 ms is reported once, as each gap is
    // under 30000; a gap of exactly 30000 counts as new. Only one error is remembered, so A, B, A
    // reports A twice.
    const bool repeat = lastError_ && lastError_->name == event.name && lastError_->message == event.message &&
                        now - lastError_->atMs < REPEAT_WINDOW_MS;
    lastError_ = Seen{event.name, event.message, now};
    return repeat;
}

bool ErrorReportingService::post(const utils::Value& report) {
    std::string why;
    const auto url = endpoint(c_.serverAddress, c_.allowPlainHttpForTesting, &why);
    if (!url) {
        utils::log.warn("Error report not sent: " + why + ".");
        return false;
    }
    utils::log.debug("Posting error to error server.");
    utils::log.print(report, "Error Report");
    utils::Http::RequestOptions options;
    options.method = std::string(utils::Http::Method::POST);
    options.reqType = std::string(utils::Http::RequestType::JSON);
    options.reqData = report;
    options.background = true;
    options.success = [](const utils::Value&, const utils::Http::Details&) {
        utils::log.debug("Error reporting post has succeeded.");
    };
    options.error = [](int, const std::string&, const utils::Value&, const std::string&) {
        utils::log.error("Error reporting post has failed.");
    };
    // The callbacks only log, so the true returned below means the request was handed over,
    // whatever the server answers.
    c_.http.request(*url, std::move(options));
    return true;
}

}  // namespace services
