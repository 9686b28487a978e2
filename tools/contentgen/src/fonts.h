#pragma once
// Fonts: the three faces the image generators letter with, loaded once.
#include "font.h"

struct Fonts {
    Font sans{FontFace::Sans};
    Font bold{FontFace::SansBold};
    Font mono{FontFace::Mono};

    bool Valid() const { return sans.Valid() && bold.Valid() && mono.Valid(); }
};
