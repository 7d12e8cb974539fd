// Renders an SVG file to a square PNG of a given size: the package's icons at fixed sizes,
// drawn from the same SVG as the scalable one. Usage: ninesquare-svg2png IN.svg SIZE OUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: ninesquare-svg2png IN.svg SIZE OUT.png\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size <= 0 || size > 4096) {
        std::fprintf(stderr, "ninesquare-svg2png: SIZE must be 1..4096, not %s\n", argv[2]);
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    if (in == nullptr) {
        std::fprintf(stderr, "ninesquare-svg2png: cannot read %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    SDL_Surface* image = IMG_LoadSizedSVG_RW(in, size, size);
    SDL_RWclose(in);
    if (image == nullptr) {
        std::fprintf(stderr, "ninesquare-svg2png: %s is not an SVG we can draw: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    const int saved = IMG_SavePNG(image, argv[3]);
    SDL_FreeSurface(image);
    if (saved != 0) {
        std::fprintf(stderr, "ninesquare-svg2png: cannot write %s: %s\n", argv[3], IMG_GetError());
        return 1;
    }
    return 0;
}
