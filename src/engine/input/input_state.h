#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace knockabout {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int FingerId = 0;
    Vector2 Position{0};  ///< Pixels from the bottom left.
    TouchPhase Phase = TouchPhase::Began;

    bool IsLifted() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// One stroke of the keyboard.
struct KeyStroke {
    enum class Kind { Text, Backspace, Clear, Submit };

    Kind Action = Kind::Text;
    std::string Text;  ///< UTF-8.
};

/// The fingers and the typing of the current frame. The host reports them at any time; they take effect when the
/// next frame begins. A finger begins in one frame and ends in a later one however quick the tap, and stays in the
/// list, as ended, for that frame.
class InputState {
public:
    const std::vector<Touch>& Touches() const { return _touches; }
    /// Whether a finger is on the screen.
    bool IsPressed() const;
    const std::vector<KeyStroke>& KeyStrokes() const { return _keyStrokes; }

    /// Without multi-touch, a finger that lands while another is down is ignored.
    bool IsMultiTouchEnabled() const { return _isMultiTouchEnabled; }
    void SetMultiTouchEnabled(bool isEnabled) { _isMultiTouchEnabled = isEnabled; }
    /// Set while an input field has the focus; the host then shows its keyboard.
    bool IsTyping() const { return _isTyping; }
    void SetTyping(bool isTyping) { _isTyping = isTyping; }

    void Press(int fingerId, Vector2 position) { _reports.push_back({fingerId, position, TouchPhase::Began}); }
    void Move(int fingerId, Vector2 position) { _reports.push_back({fingerId, position, TouchPhase::Moved}); }
    void Release(int fingerId, Vector2 position) { _reports.push_back({fingerId, position, TouchPhase::Ended}); }
    void CancelTouches();
    void Type(KeyStroke stroke) { _typed.push_back(std::move(stroke)); }

    void BeginFrame();

private:
    /// False when the report has to wait for the next frame.
    bool Apply(const Touch& report);

    std::vector<Touch> _touches;
    std::deque<Touch> _reports;
    std::vector<KeyStroke> _keyStrokes;
    std::vector<KeyStroke> _typed;
    bool _isMultiTouchEnabled = true;
    bool _isTyping = false;
};

}  // namespace knockabout
