/*
 * Holds the camera list, the current index and the view matrix that frames are drawn with.
 * CameraComputeViewMatrix turns the current camera into a left-handed look-at view, or the
 * identity when the index names no camera. CameraViewMatrix returns whatever the last
 * CameraComputeViewMatrix call stored, and the identity before any call.
 */
#include "camera_list.h"

#include "graphics/gr_camera.h"

#include "core/dyn_array.h"

#include <cassert>
#include <memory>

namespace {

// Records are held by pointer: callers keep GrGetCamera's result across later adds.
DynArray<std::unique_ptr<GrCamera>> g_Cameras;
// This index may name no camera, because GrSetCurrentCamera stores any value; readers go through
// GrGetCamera's range check.
int g_Current = 0;
GrMatrix g_View = GrMatrixIdentity();

void Copy(float* target, const double* xyz)
{
    for (int i = 0; i < 3; ++i)
        target[i] = static_cast<float>(xyz[i]);
}

} // namespace

int GrAddCamera(float eyeX, float eyeY, float eyeZ, float atX, float atY, float atZ,
                float upX, float upY, float upZ)
{
    auto camera = std::make_unique<GrCamera>();
    *camera = GrCamera{{eyeX, eyeY, eyeZ}, {atX, atY, atZ}, {upX, upY, upZ}};
    g_Cameras.Append(std::move(camera));
    return g_Cameras.Count() - 1;
}

GrCamera* GrGetCamera(int index)
{
    // -1 picks the current camera; any other negative index fails the range check below and gives
    // null.
    if (index == -1)
        index = g_Current;
    if (index < 0 || index >= g_Cameras.Count())
        return nullptr;
    return g_Cameras[index].get();
}

void GrSetCameraEye(GrCamera* camera, const double* xyz)
{
    assert(camera && xyz);
    Copy(camera->eye, xyz);
}

void GrSetCameraAt(GrCamera* camera, const double* xyz)
{
    assert(camera && xyz);
    Copy(camera->at, xyz);
}

void GrSetCameraUp(GrCamera* camera, const double* xyz)
{
    assert(camera && xyz);
    Copy(camera->up, xyz);
}

void GrSetCurrentCamera(int index) { g_Current = index; }

void GrClearCameras()
{
    // Destroys every record, so any pointers GrGetCamera returned earlier dangle.
    g_Cameras.Clear();
    g_Current = 0;
}

void CameraComputeViewMatrix()
{
    const GrCamera* camera = GrGetCamera(-1);
    if (!camera) {
        g_View = GrMatrixIdentity();
        return;
    }
    g_View = GrMatrixLookAtLH({camera->eye[0], camera->eye[1], camera->eye[2]},
                              {camera->at[0], camera->at[1], camera->at[2]},
                              {camera->up[0], camera->up[1], camera->up[2]});
}

const GrMatrix& CameraViewMatrix() { return g_View; }

int CameraCount() { return g_Cameras.Count(); }
