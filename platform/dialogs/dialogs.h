#pragma once
// The platform's own dialogs, made together at start-up right after the input system (so the
// alerts hear keys before the game does): alerts, the activity indicator, the rate-app popup and
// the browser.
#include "platform/dialogs/activity_indicator.h"
#include "platform/dialogs/browser.h"
#include "platform/dialogs/native_alerts.h"
#include "platform/dialogs/rate_app_popup.h"

namespace platform {

struct Dialogs {
    Dialogs(Runtime& runtime, InputEvents& events) : alerts(runtime, events), activityIndicator(runtime), rateApp(runtime), browser(runtime) {}
    NativeAlerts alerts;
    ActivityIndicator activityIndicator;
    RateAppPopup rateApp;
    Browser browser;
};

}  // namespace platform
