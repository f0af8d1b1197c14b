#pragma once

namespace knockabout::gl {

/// The framebuffer that the display asks the driver for.
inline constexpr int ColorBits = 8;
inline constexpr int DepthBits = 24;
inline constexpr int Samples = 4;

/// The software driver's own device, apart from any window, with the display's framebuffer. Its contexts draw into
/// small pictures in memory, each on a thread of its own, and share nothing with the display's.
class SideDevice {
public:
    /// Empty where drawing is not done in software, or the driver offers no such device or framebuffer. The display
    /// that it opens is its own, never the window's.
    SideDevice();
    /// Ends the display, once every context made on it is gone.
    ~SideDevice();
    SideDevice(const SideDevice&) = delete;
    SideDevice& operator=(const SideDevice&) = delete;

    explicit operator bool() const { return _config != nullptr; }

private:
    friend class SideContext;

    void* _display = nullptr;
    void* _config = nullptr;
};

/// A context on a side device, current on the thread that made it for as long as it lives.
class SideContext {
public:
    /// Empty when the device cannot make one.
    explicit SideContext(const SideDevice& device);
    ~SideContext();
    SideContext(const SideContext&) = delete;
    SideContext& operator=(const SideContext&) = delete;

    explicit operator bool() const { return _context != nullptr; }

private:
    void* _display;
    void* _surface = nullptr;
    void* _context = nullptr;
};

}  // namespace knockabout::gl
