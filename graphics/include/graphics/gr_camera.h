#pragma once
// Cameras: a list of eye / target / up records, one of them current; the
// current one gives the view matrix of every frame (left-handed look-at).
// Cameras live until GrClearCameras; GrResetScene leaves them alone.

struct GrCamera {
    float eye[3] = {0, 0, 0};
    float at[3] = {0, 0, 1};
    float up[3] = {0, 1, 0};
};

// Appends a camera; returns its index (count - 1).
int GrAddCamera(float eyeX, float eyeY, float eyeZ, float atX, float atY, float atZ,
                float upX, float upY, float upZ);

// The camera record of an index, -1 meaning the current camera; null for an
// index out of range. The record stays at the same address until
// GrClearCameras, however many cameras are added.
GrCamera* GrGetCamera(int index);

// Copy three doubles (x, y, z; e.g. a Point3D's components) into the camera, as floats.
void GrSetCameraEye(GrCamera* camera, const double* xyz);
void GrSetCameraAt(GrCamera* camera, const double* xyz);
void GrSetCameraUp(GrCamera* camera, const double* xyz);

// Makes the camera of that index the one frames are drawn with. A frame whose
// current index names no camera is drawn with the identity view.
void GrSetCurrentCamera(int index);

// Deletes every camera (pointers from GrGetCamera become invalid); current index 0.
void GrClearCameras();
