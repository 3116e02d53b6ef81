/*
 * Opens the SDL window with its OpenGL context and owns both, together with SDL itself. open()
 * hands out a Window only when every part succeeded, and otherwise undoes what it had made.
 * Because the destructor shuts SDL down as a whole, two Windows must not be alive at once.
 */
#include "app/desktop/window/Window.h"

#include <epoxy/gl.h>

#include <ostream>

namespace cs {

namespace {

// SDL reads these attributes when the window and context are created, so they must be set before
// both.
void askForCoreContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

Uint32 windowFlags(const WindowOptions& options) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    return flags;
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::ostream& err,
                                     const std::function<void()>& meanwhile) {
    const bool videoUp = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    // Runs even when video failed to start, so the caller can count on its work being done either
    // way.
    if (meanwhile) {
        meanwhile();
    }
    if (!videoUp) {
        err << "carstunts: no display (" << SDL_GetError() << ")\n";
        return nullptr;
    }
    askForCoreContext();
    SDL_Window* window =
        SDL_CreateWindow("Car Stunts", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, windowFlags(options));
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    // The version can only be asked of a current context, which SDL_GL_CreateContext has just
    // made; the null check must therefore come first. The number is ten times the major version
    // plus the minor, so 33 is 3.3.
    if (context == nullptr || epoxy_gl_version() < 33) {
        err << "carstunts: no OpenGL 3.3 window (" << SDL_GetError() << ")\n";
        if (context != nullptr) {
            SDL_GL_DeleteContext(context);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_Quit();
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    return std::unique_ptr<Window>(new Window(window, context));
}

// The reverse of creation: the context needs its window, and both need SDL.
Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::setFullScreen(bool on) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::setVSync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

SDL_Point Window::size() const {
    SDL_Point size{};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

SDL_Point Window::drawableSize() const {
    SDL_Point size{};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

}  // namespace cs
