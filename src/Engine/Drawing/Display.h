#pragma once

#include "Engine/Core/Service.h"

#include <memory>

namespace Engine {

struct Pixels;

/// Draws the scene. It touches no video driver until it is asked for a window or a picture.
class Display : public Service<Display> {
public:
    Display();
    ~Display();

    /// Throws if the system has no display. Without this call, drawing happens off screen.
    void OpenWindow(const char* title);
    /// Draws the present state and shows it, unless the window is minimised.
    void Present();

    /// The present state, `magnification` times as wide and high as the window.
    Pixels Capture(int magnification = 1);
    /// Logs a failure and answers false.
    bool SaveScreenshot(const std::string& pngFile, int magnification = 1);

    size_t TextureCount() const;
    /// Of the last drawing.
    size_t DrawCalls() const { return m_DrawCalls; }

private:
    struct Surface;

    Surface& Opened();
    void Draw(int magnification);

    std::unique_ptr<Surface> m_Surface;
    size_t m_DrawCalls = 0;
};

} // namespace Engine
