// Start-up, shut-down and the frame of the whole library: the fixed order
// in which the modules are prepared, drawn and released.
#include "camera_list.h"
#include "device.h"
#include "font_table.h"
#include "line_queue.h"
#include "scene_draw.h"
#include "text_queue.h"

#include "graphics/gr_device.h"

int GrInitialize(const char* title, int width, int height, int /*colorDepth: always 32-bit*/, bool fullScreen)
{
    const int result = DeviceCreate(title, width, height, fullScreen);
    GrInitializeScene();
    if (result == 0 && !(TextQueueCreateRenderer() && LineQueueCreateRenderer())) {
        GrShutdown();
        return -1;
    }
    return result;
}

int GrShutdown()
{
    GrShutdownScene();
    FontTableReleaseAll();
    TextQueueReleaseRenderer();
    LineQueueReleaseRenderer();
    DeviceDestroy();
    return 0;
}

int GrRenderFrame(int lightingMode)
{
    if (!DeviceIsCreated()) {
        // Nothing can be shown; still keep the queues from growing without end.
        TextQueueDrawAndClear();
        LineQueueDrawAndClear();
        return 0;
    }
    CameraComputeViewMatrix();
    DeviceBeginFrame();
    GrDrawObjectGroups(lightingMode);
    TextQueueDrawAndClear();
    GrUpdateAndDrawParticleSystems();
    LineQueueDrawAndClear();
    DevicePresent();
    return 0;
}
