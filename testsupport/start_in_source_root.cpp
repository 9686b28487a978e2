// Linked into the test programs that read the shipped data/ by its relative
// path (vellomar_test with the source root as WORKING_DIRECTORY): they start
// in the source root however they are started, from ctest, a shell in
// another folder or a debugger, as the game starts in the folder that holds
// data/.
#include <unistd.h>

namespace {

const bool g_StartedInSourceRoot = chdir(VELLOMAR_SOURCE_DIR) == 0;

} // namespace
