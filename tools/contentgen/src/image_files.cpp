/*
 * Picks the writer from the name's extension and stores the picture under data\images, recording
 * any write failure on the output tree.
 */
#include "image_files.h"

void SaveImage(OutputTree& out, const Image& image, const std::string& name)
{
    std::string path = out.Path("data\\images\\" + name);
    if (path.empty())
        return;
    bool ok = false;
    if (name.ends_with(".bmp"))
        ok = image.SaveBmp(path);
    else if (name.ends_with(".tga"))
        ok = image.SaveTga(path);
    else
        ok = image.SavePng(path);
    if (!ok)
        out.Fail("cannot write image " + name);
}
