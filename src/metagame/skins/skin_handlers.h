#pragma once

#include "metagame/skins/factory_inventory.h"
#include "metagame/skins/skin_inventory.h"

// One handler for each kind of skin. Their lists are in Resources/Templates.
namespace knockabout {

class SetsSkinResourceHandler final : public SkinsResourcesHandler<SetsSkinResourceHandler> {
    std::string Prefix() const override { return "sets"; }
};

class GlovesSkinResourceHandler final : public SkinsResourcesHandler<GlovesSkinResourceHandler> {
    std::string Prefix() const override { return "gloves"; }
};

class HairsSkinResourceHandler final : public SkinsResourcesHandler<HairsSkinResourceHandler> {
    std::string Prefix() const override { return "hairs"; }
};

class CloakSkinResourceHandler final : public SkinsResourcesHandler<CloakSkinResourceHandler> {
    std::string Prefix() const override { return "cloaks"; }
};

class FatalitySkinResourceHandler final : public SkinsResourcesHandler<FatalitySkinResourceHandler> {
    std::string Prefix() const override { return "fatality"; }
};

class HandsResourceHandler final : public FactoryResourceHandlerBase<HandsResourceHandler> {
    std::string Prefix() const override { return "factory_hands"; }
};

class LegsResourceHandler final : public FactoryResourceHandlerBase<LegsResourceHandler> {
    std::string Prefix() const override { return "factory_legs"; }
};

class ExampleSkinResourceHandler final : public SkinsResourcesHandler<ExampleSkinResourceHandler> {
    std::string Prefix() const override { return "example"; }
};

/// Makes the handlers that the game starts with, each loading its saves and owning its defaults. The accessories come
/// after the sets and are made now, so that they are listening when a new set takes them off.
inline void StartSkinHandlers() {
    HandsResourceHandler::Instance().DummyCall();
    LegsResourceHandler::Instance().DummyCall();
    SetsSkinResourceHandler::Instance().DummyCall();
    HairsSkinResourceHandler::Instance().DummyCall();
    GlovesSkinResourceHandler::Instance().DummyCall();
    CloakSkinResourceHandler::Instance().DummyCall();
    FatalitySkinResourceHandler::Instance().DummyCall();
}

}  // namespace knockabout
