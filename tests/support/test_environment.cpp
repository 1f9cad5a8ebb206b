// Every test binary runs headless and away from the player's saves, however it is started:
// through CTest or by hand. Values already in the environment win.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const bool environmentSet = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("HOGS_HEADLESS", "1", 0);
    setenv("HOGS_RESOURCE_ROOT", HOGS_TEST_RESOURCE_ROOT, 0);
    setenv("HOGS_SOURCE_ROOT", HOGS_TEST_SOURCE_ROOT, 0);
    // A documents folder of this process's own, so tests never read or write real saves.
    const auto documents = std::filesystem::temp_directory_path() /
                           ("hogsworth-test-documents-" + std::to_string(getpid()));
    setenv("HOGS_DOCUMENTS_ROOT", documents.c_str(), 0);
    return true;
}();

}  // namespace
