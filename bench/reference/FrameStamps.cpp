// Preloaded into the app by bench/app-costs: appends a line to the file $GLINT_STAMP_FILE for
// every frame shown ("present CPU WALL", once it is on the window) and every screenshot
// ("screenshot CPU WALL", when its pixels are read, before the picture is encoded): the
// process's CPU time, all threads, and the wall clock, in nanoseconds. Start-up is then timed
// by the app's own clocks, in any build of the app, whatever a screenshot costs.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long Nanoseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void Stamp(const char* what) {
  const long long cpu = Nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
  const long long wall = Nanoseconds(CLOCK_REALTIME);
  const char* file = std::getenv("GLINT_STAMP_FILE");
  if (file == nullptr) return;
  if (std::FILE* out = std::fopen(file, "a")) {
    std::fprintf(out, "%s %lld %lld\n", what, cpu, wall);
    std::fclose(out);
  }
}

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto real = Real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  if (real != nullptr) real(renderer);
  Stamp("present");
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static const auto real =
      Real<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  const int result = real != nullptr ? real(window, rects, count) : -1;
  Stamp("present");
  return result;
}

extern "C" int SDL_RenderReadPixels(SDL_Renderer* renderer, const SDL_Rect* rect, Uint32 format,
                                    void* pixels, int pitch) {
  Stamp("screenshot");
  static const auto real =
      Real<int (*)(SDL_Renderer*, const SDL_Rect*, Uint32, void*, int)>("SDL_RenderReadPixels");
  return real != nullptr ? real(renderer, rect, format, pixels, pitch) : -1;
}
