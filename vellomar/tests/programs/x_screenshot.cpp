// x_screenshot DISPLAY OUT.png: writes what the X screen shows (the root
// window) to a PNG, so the end-to-end test sees the game as a player does.
#include "platform/png_writer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: x_screenshot DISPLAY OUT.png\n");
        // Wrong usage exits 2, which keeps it apart from the runtime failures below that exit 1.
        return 2;
    }
    Display* display = XOpenDisplay(argv[1]);
    if (!display) {
        std::fprintf(stderr, "x_screenshot: cannot open display %s\n", argv[1]);
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    // Reads the whole root window at its own size, with all planes, in ZPixmap format so that
    // XGetPixel returns one packed value per pixel.
    XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "x_screenshot: cannot read the screen\n");
        XCloseDisplay(display);
        return 1;
    }
    // Holds row-major RGBA at 4 bytes a pixel; the size_t cast keeps width times height from
    // overflowing int.
    std::vector<uint8_t> rgba(static_cast<size_t>(image->width) * image->height * 4);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            uint8_t* out = &rgba[(static_cast<size_t>(y) * image->width + x) * 4];
            // With masks 0xff0000, 0xff00 and 0xff, a pixel of 0x336699 gives 0x33, 0x66 and 0x99.
            out[0] = static_cast<uint8_t>((pixel & image->red_mask) >> 16);
            out[1] = static_cast<uint8_t>((pixel & image->green_mask) >> 8);
            out[2] = static_cast<uint8_t>(pixel & image->blue_mask);
            // Every pixel is written fully opaque.
            out[3] = 255;
        }
    }
    const bool written = WritePng(argv[2], image->width, image->height, rgba.data());
    // The image and display are freed whether or not the write succeeded.
    XDestroyImage(image);
    XCloseDisplay(display);
    return written ? 0 : 1;
}
