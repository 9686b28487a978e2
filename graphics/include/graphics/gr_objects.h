#pragma once
// Objects: everything drawn as geometry. An object is a placement (rotation
// then translation) of its own mesh, kept in a numbered group.
//
// Ownership: the library owns every object. A GrObject* stays valid until
// GrDestroyObject, GrSplitObject (of that object) or GrResetScene, and never
// moves in memory. Groups: ten exist at start; a group number at or past the
// count appends one new group (the object's group becomes that number); a
// negative number means group 0. The object handle is the last argument.
// Units: positions are world units (screen units −1..1 for HUD objects),
// angles radians, matrices row-major with row vectors (p' = p * M).
#include <cstdint>
#include <string>

#include "core/custom_vertex.h"
#include "core/dyn_array.h"
#include "graphics/gr_matrix.h"

struct GrObject;

// A named point of interest read from a hot-spot file.
struct GrHotSpot {
    std::string name;  // frame name, at most 255 characters
    double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; // row by row
};

// Reads a .gob file ("MODEL"/"SPRITE", file, effect, technique) and creates
// that object in group. Null when the file cannot be opened, is malformed
// or names another kind (nothing is created then).
GrObject* GrLoadObject(const char* strGobFile, int group);

// A mesh from an .x model, named after the file. A model that cannot be read
// still gives an object (drawing nothing) after a message box naming the
// file and the reason. Each failing file, image or effect is shown once per
// run, however often the scene is reset and loads it again.
GrObject* GrCreateModel(const char* strFile, const char* strShader, const char* strTechnique, int group);

// A textured square as tall (screen units) as the image is in pixels
// relative to the screen height; image relative to the texture root.
GrObject* GrCreateSprite(const char* strFile, const char* strShader, const char* strTechnique, int group);

// A mesh from copies of the vertices and 16-bit indices (whole triangles),
// drawn with "data\shaders\default.fx" / "TVertexShaderOnly_HLSL", named
// "Unnamed object.". Indices past the vertices are drawn as index 0.
GrObject* GrCreateObjectFromVertices(const CustomVertexXYZCUV* pVertexData, int numVertices, const uint16_t* pIndices,
                                     int numIndices, int group);

// Deletes *obj (drawn or hidden) and sets *obj to null. Its mesh stays in
// the mesh table until GrResetScene.
void GrDestroyObject(GrObject** obj);

// Translation = translation(x, y, z); the former one becomes the previous position.
void GrSetPosition(float x, float y, float z, GrObject* obj);
void GrSetPositionv(const float* pos, GrObject* obj);
// Translation = the 16 doubles (row by row); the former one becomes the previous position.
void GrSetPositionMatrix(const double* pMat, GrObject* obj);
// The object's translation matrix; valid as long as the object.
const GrMatrix* GrGetMatrix(const GrObject* obj);

// Rotation = X(x)·Y(y)·Z(z); GrRotate multiplies the present rotation by it.
void GrSetRotation(float x, float y, float z, GrObject* obj);
void GrRotate(float x, float y, float z, GrObject* obj);

// Stored for callers only: drawing uses neither the scale nor the orientation matrix.
void GrSetScale(float factor, GrObject* obj);
void GrSetScale3(float x, float y, float z, GrObject* obj);
void GrSetOrientationMatrix(const double* pMat, GrObject* obj);

// Texture of material `material` of the object's mesh (image relative to the texture root).
void GrSetTexture(int material, const char* strFile, GrObject* obj);
// The same, the shader, or a transform of the vertices, applied once to each
// distinct mesh of the drawn objects of a group.
void GrSetGroupTexture(int material, const char* strFile, int group);
void GrSetGroupShader(const char* strShader, const char* strTechnique, int group);
void GrTransformGroup(const double* pMat, int group);

// Moves the object to the hidden list (not drawn, not touched by group
// operations) or back, keeping its group number and handle.
void GrHideObject(GrObject* obj);
void GrShowObject(GrObject* obj);

// true: the effect receives the object's position and previous position
// (bindings 9 and 10); false clears every flag.
void GrSetPositionParams(bool flag, GrObject* obj);

// Replaces the object by objects of at most maxVertices vertices each (same
// group, "Unnamed object.", default shader) and deletes it. When the mesh
// cannot be split (maxVertices < 3, more than 100 pieces) the object is kept.
void GrSplitObject(GrObject* obj, int maxVertices);

// The mesh's box: minimum corner into origin, maximum corner into extent (3 floats each).
void GrGetBounds(float* origin, float* extent, const GrObject* obj);
// extent − origin as three doubles.
void GrGetSize(double* pDiag, const GrObject* obj);
// Moves the mesh's vertices so the box centre is the origin.
void GrCenterObjectMesh(GrObject* obj);

// Object `index` of drawn group `group`, or null for anything out of range.
GrObject* GrGetObject(int index, int group);

// Cuts the triangle list into objects of polysPerObject triangles (the rest
// in one last object), all in one new group whose number is returned.
int GrObjectsFromTriangles(const DynArray<CustomVertexXYZCUV>& vertices, const DynArray<uint16_t>& indices,
                           int polysPerObject);

// Appends the nine coordinates (corners 0, 1, 2; x, y, z) of every triangle
// of the group that has a corner closer than *radius to the point (mesh
// coordinates: placements are not applied).
void GrFindTriangles(const double* pPoint, const double* radius, DynArray<double>* out, int group);

// Stores the three nearest lights (three-light selection) in every drawn
// object of the group, chosen for its mesh centre moved by its translation.
void GrAssignLights(int group);

// Appends the hot spots of a hot-spot file to the object; false when the
// file cannot be opened (the list is then unchanged).
bool GrLoadHotSpots(const char* strFile, GrObject* obj);
int GrHotSpotCount(const GrObject* obj);
// Hot spot index (below GrHotSpotCount) or null; valid as long as the object.
const GrHotSpot* GrGetHotSpot(int index, const GrObject* obj);
