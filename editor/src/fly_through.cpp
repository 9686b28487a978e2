/*
 * Steps the fly-through fraction; for example, u 0.998 moving forwards on length 1000 gives 1.003,
 * wrapped to 0.003.
 */
#include "editor/fly_through.h"

double AdvanceFlyFraction(double u, int direction, double length)
{
    if (!(length > 0.0))
        return u;
    u += direction * kFlySpeed / length;
    if (u < 0.0)
        u += 1.0;
    else if (u > 1.0)
        u -= 1.0;
    return u;
}
