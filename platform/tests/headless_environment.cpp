// Linked into every test program that opens a window: the tests run
// headless (SDL's offscreen driver, OpenAL's null device, SIGTERM left to
// the test runner) even when started by hand or by a runner that does not
// pass the test environment. Values already set are kept.
#include <cstdlib>

namespace {

const bool g_HeadlessEnvironment = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    return true;
}();

} // namespace
