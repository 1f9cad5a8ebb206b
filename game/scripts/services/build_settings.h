#pragma once
// Keys and ids of the build (the analytics key, advertisement ids, store ids, the error-report
// server) live in "r/build_settings.json" in the resource folder, never in the source. A missing
// file or key reads as the empty text.
#include <string>
#include <string_view>

namespace services::BuildSettings {

inline constexpr std::string_view FILE = "r/build_settings.json";
inline constexpr std::string_view ANALYTICS_KEY = "analyticsKey";
// The interstitial network's application id (24 hexadecimal digits) and signature (40), one pair
// per store build.
inline constexpr std::string_view IOS_AD_APP_ID = "iosAdAppId";
inline constexpr std::string_view IOS_AD_APP_SIGNATURE = "iosAdAppSignature";
inline constexpr std::string_view AMAZON_AD_APP_ID = "amazonAdAppId";
inline constexpr std::string_view AMAZON_AD_APP_SIGNATURE = "amazonAdAppSignature";
inline constexpr std::string_view GOOGLE_AD_APP_ID = "googleAdAppId";
inline constexpr std::string_view GOOGLE_AD_APP_SIGNATURE = "googleAdAppSignature";
// The banner network's API key (32 hexadecimal digits).
inline constexpr std::string_view BANNER_AD_KEY = "bannerAdKey";
// The store pages of the app.
inline constexpr std::string_view IOS_STORE_ID = "iosStoreId";
inline constexpr std::string_view GOOGLE_STORE_ID = "googleStoreId";
inline constexpr std::string_view AMAZON_STORE_ID = "amazonStoreId";
// Base address (scheme and host, "https://reports.example.org") of the error-report server.
inline constexpr std::string_view ERROR_REPORT_SERVER = "errorReportServer";

std::string get(std::string_view key);

}  // namespace services::BuildSettings
