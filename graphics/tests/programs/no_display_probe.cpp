// Starts the graphics library the way the game does and reports the result
// as the exit code; the no-display test runs it with an empty environment.
#include "graphics/gr_device.h"

int main()
{
    if (GrInitialize("Vellomar", 64, 48, 32, false) < 0)
        return 1;
    GrShutdown();
    return 0;
}
