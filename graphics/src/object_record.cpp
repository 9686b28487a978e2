/*
 * Derives an object's drawn matrix (rotation times translation) and reads its position and up axis
 * from rows 3 and 1 of its translation matrix.
 */
#include "object_record.h"

GrMatrix ObjectWorldMatrix(const GrObject& object)
{
    return GrMatrixMultiply(object.rotation, object.translation);
}

void ObjectPosition(const GrObject& object, float out[3])
{
    for (int i = 0; i < 3; ++i)
        out[i] = object.translation.m[3][i];
}

void ObjectUpAxis(const GrObject& object, float out[3])
{
    for (int i = 0; i < 3; ++i)
        out[i] = object.translation.m[1][i];
}
