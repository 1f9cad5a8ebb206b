#pragma once
// Where the settings and the graphics level send their analytics events. The analytics service
// connects itself here when it starts; until then (and in tests that do not listen) the events go
// nowhere, which is also what the simulator does with them.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace services::AnalyticsSink {

using Params = std::map<std::string, std::string>;
using Listener = std::function<void(std::string_view name, const Params& params)>;

// A later call replaces the listener; an empty one disconnects it.
void connect(Listener listener);
void logEvent(std::string_view name, const Params& params = {});

}  // namespace services::AnalyticsSink
