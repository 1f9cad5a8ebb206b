#pragma once
// Handles every error nothing else caught: posts a JSON report of the app, the device and the
// error to the error-report server, logs an "error" analytics event, tells the player in an alert
// (which says a report was submitted only when one was sent) and, once the alert is answered,
// restarts the menus at the splash scene.
//
// The report carries device details, so it only ever travels over TLS: the server's address must
// be https, and when none is configured nothing is sent. While the alert is on screen a further
// error is logged and dropped, so one failure cannot stack alerts and reports. An error that
// repeats one seen less than REPEAT_WINDOW_MS before (same name and message) is logged and
// alerted but not reported again, so a failure that keeps coming back after each restart at the
// splash files one report, not one per round.
#include <optional>
#include <string>
#include <string_view>

#include "platform/dialogs/native_alerts.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/system_info.h"
#include "platform/scene/scene_manager.h"
#include "scripts/globals.h"
#include "scripts/utils/http.h"
#include "scripts/utils/value_text.h"

namespace services {

class ErrorReportingService {
public:
    static constexpr std::string_view REPORT_PATH = "/report";
    static constexpr std::string_view ALERT_TITLE = "Error";
    static constexpr std::string_view ALERT_MESSAGE = "An unknown error has occurred and an error report has been submitted.";
    // When no report went out for this error (no https server is set, or it repeats one just
    // reported): the player is not told of a report that was never sent.
    static constexpr std::string_view ALERT_MESSAGE_UNREPORTED = "An unknown error has occurred.";
    static constexpr std::string_view ALERT_BUTTON = "Ok";
    static constexpr std::string_view SPLASH_SCENE = "scripts.scenes.splash";
    static constexpr double SPLASH_EFFECT_MS = 300;
    static constexpr double REPEAT_WINDOW_MS = 30'000;

    struct Connection {
        utils::Http& http;
        platform::NativeAlerts& alerts;
        platform::SceneManager& scenes;
        const platform::SystemInfo& system;
        std::string serverAddress;  // the build setting; empty: reports are not sent
        // Lets the report go to a plain-http server. Only tests with a local server set it.
        bool allowPlainHttpForTesting = false;
        // The time repeats are measured on; a clock of the service's own when unset.
        const platform::Clock* clock = nullptr;
    };

    // Everything the connection names must outlive this.
    explicit ErrorReportingService(Connection connection);
    ~ErrorReportingService();
    ErrorReportingService(const ErrorReportingService&) = delete;
    ErrorReportingService& operator=(const ErrorReportingService&) = delete;

    // True when the error is dealt with here, false to leave it to the platform.
    bool errorHandler(const Globals::UnhandledErrorEvent& event);

    // The report's JSON object; members the platform does not give are left out.
    static utils::Value buildReport(const platform::SystemInfo& system, const Globals::UnhandledErrorEvent& event);
    // The report's address, or nothing (with the reason in `why`) for a server that is not https.
    static std::optional<std::string> endpoint(std::string_view serverAddress, bool allowPlainHttp, std::string* why = nullptr);

    bool isAlertShowing() const { return static_cast<bool>(alert_); }

private:
    // True when the report went out to the server.
    bool post(const utils::Value& report);
    // Remembers the error as the last one seen; true when it repeats it within the window.
    bool isRecentRepeat(const Globals::UnhandledErrorEvent& event);

    Connection c_;
    platform::RealClock ownClock_;
    platform::AlertHandle alert_;
    struct Seen {
        std::string name, message;
        double atMs;
    };
    std::optional<Seen> lastError_;
};

}  // namespace services
