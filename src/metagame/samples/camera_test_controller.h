#pragma once

#include <string>

#include "framework/core/events/event_handler.h"

namespace knockabout {

class CameraController;

/// Tries out one preset of a camera rig. Its buttons live on a screen, so they reach it by keys of the event bus.
class CameraTestController final : public EventHandlerBase {
public:
    static void Describe(Fields<CameraTestController>& fields);

    void Refresh();
    void Shake();

    void OnCreate() override;
    void OnEvent(const std::string& eventKey, const EventParameters& pars) override;

private:
    Ref<CameraController> _controller;
    std::string _cameraType;
    std::string _refreshKey;
    std::string _shakeKey;
};

}  // namespace knockabout
