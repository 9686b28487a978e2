#pragma once
// Creating and releasing entries of the mesh table. Every created object
// gets its own entry; entries live until the scene is reset.
#include <string>

#include "core/custom_vertex.h"
#include "mesh_geometry.h"
#include "mesh_record.h"

struct GrTexture;

// Index of a new mesh from an .x model. A model that cannot be read shows
// "FAILED: D3DXLoadMeshFromX(...)" with the file name and the reason
// (caption "ERROR", once per run) and keeps an entry without geometry (it
// draws nothing, its box is empty).
int CreateModelMesh(const std::string& file, const std::string& effect, const std::string& technique);

// Index of a new sprite square sized from the image height (an image that
// cannot be read gives a sprite of height 0).
int CreateSpriteMesh(const std::string& image, const std::string& effect, const std::string& technique);

// Index of a new mesh holding copies of the vertices and 16-bit indices,
// drawn by "data\shaders\default.fx" / "TVertexShaderOnly_HLSL".
int CreateMeshFromVertices(const CustomVertexXYZCUV* vertices, int vertexCount, const uint16_t* indices, int indexCount);

// The mesh at index, or null for an index out of range.
GrMesh* MeshAt(int index);

// Gives material k an image as its texture (releasing the old one).
// False for k out of range.
bool SetMeshTexture(GrMesh& mesh, int k, const std::string& image);

// Replaces the mesh's shader instance.
void SetMeshShader(GrMesh& mesh, const std::string& effect, const std::string& technique);

// Releases the shader, texture sets and geometry of one mesh.
void ReleaseMesh(GrMesh& mesh);

// Sprite height in screen units for an image of imageHeight pixels.
float SpriteHeight(int imageHeight, int screenHeight);

// The part of a sprite's image worth drawing. Where every pass of the
// technique blends by the image's alpha, wholly transparent texels change
// nothing on screen, so only the box of the others and what filtering blends
// in around it is drawn (none of a wholly transparent image): the HUD's
// needles, 2% of their images, would otherwise shade a screenful of pixels.
// Anything else, or an image that did not load, is drawn whole.
UvRect SpriteShownArea(const GrTexture* texture, const GrShader& shader);
