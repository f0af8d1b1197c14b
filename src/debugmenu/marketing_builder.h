#pragma once

#include <memory>
#include <string>

#include "debugmenu/marketing_manager.h"
#include "gameplay/levels/common_create_level_info.h"

namespace knockabout::Marketing {

/// Declares the rows that any game would have: the interface, the frame rate, money, advertisements and the level.
class MarketingBuilder : public Component {
public:
    Event<> OnDebugLevelSelected;
    Event<> OnDebugLevelCreated;

    void OnCreate() override;

protected:
    virtual void CreateDebugLevel(const CommonCreateLevelInfo& request);

    template <class Element, class... Arguments>
    static void AddRow(std::string label, Arguments... arguments) {
        MarketingManager::Instance().AddElement(std::make_unique<Element>(std::move(label), std::move(arguments)...));
    }

private:
    void AddLevelRow();
    void LoadLevel(const CommonCreateLevelInfo& request);
};

}  // namespace knockabout::Marketing
