#pragma once
// .x models through Assimp, in the file's own left-handed values.
#include <string>
#include <vector>

#include "mesh_record.h"

// Fills geometry (vertices, indices, one subset and material per file
// material; normals are not computed here) and, per material, the texture
// file name it names ("" for none). False with a reason in *error when the
// file cannot be read or holds more than 65535 vertices.
bool LoadXModel(const std::string& file, GrXFile& geometry, std::vector<std::string>& textureNames, std::string* error);
