// The yardstick for start-up: a bare SDL window that shows one picture and closes. The benchmark starts it and the
// game the same way and compares their time to first frame (the first line each writes) and their peak memory.
// With --hold it keeps the window open, answering the window system as an idle program does, until its standard
// input ends or it is asked to quit.
#include <SDL.h>
#include <SDL_image.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: varnhold-bare-window PICTURE.png [--hold]\n", stderr);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_Texture* picture = renderer ? IMG_LoadTexture(renderer, argv[1]) : nullptr;
    if (!picture) {
        std::fprintf(stderr, "cannot show %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    // Read one pixel back so the frame is really finished, as the game's first-frame mark does.
    uint32_t pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    std::puts("shown");  // the benchmark's first-frame mark
    std::fflush(stdout);
    for (bool holding = argc > 2 && std::strcmp(argv[2], "--hold") == 0; holding;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            holding = holding && event.type != SDL_QUIT;
        }
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (::poll(&input, 1, 16) > 0) {
            char byte;
            holding = holding && ::read(STDIN_FILENO, &byte, 1) > 0;
        }
    }
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
