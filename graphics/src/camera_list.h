#pragma once
// The camera list's view matrix, for the frame and the scene's drawing.
#include "graphics/gr_matrix.h"

// Frame step 1: the view matrix from the current camera (identity when the
// current index names no camera).
void CameraComputeViewMatrix();

// The view matrix computed by the latest CameraComputeViewMatrix.
const GrMatrix& CameraViewMatrix();

int CameraCount();
