#pragma once
// The graphics library: the only door both programs draw through.
#include "graphics/gr_camera.h"
#include "graphics/gr_device.h"
#include "graphics/gr_light.h"
#include "graphics/gr_lines.h"
#include "graphics/gr_matrix.h"
#include "graphics/gr_text.h"
#include "graphics/gr_objects.h"
#include "graphics/gr_particles.h"
#include "graphics/gr_scene.h"
