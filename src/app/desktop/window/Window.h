#pragma once

#include <functional>
#include <iosfwd>
#include <memory>

#include <SDL.h>

namespace cs {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

// The game's window with its OpenGL 3.3 core context; closes both when destroyed.
class Window {
  public:
    // Nothing, with one line on `err`, when there is no display or no OpenGL 3.3. `meanwhile`
    // runs once SDL's video is up, before the window and its context are made (the longest
    // part): SDL's start forks a D-Bus helper, and work on other threads must not straddle it.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::ostream& err,
                                        const std::function<void()>& meanwhile = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size the mouse reports positions in, and the size of the image drawn into.
    SDL_Point size() const;
    SDL_Point drawableSize() const;
    void present() { SDL_GL_SwapWindow(window_); }
    // Full screen (at the desktop's resolution) or back in a window; vertical sync on or off.
    void setFullScreen(bool on);
    void setVSync(bool on);

  private:
    Window(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
    SDL_Window* window_;
    SDL_GLContext context_;
};

}  // namespace cs
