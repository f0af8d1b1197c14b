/*
 * Mirrors the targets of one connector as marker objects. Show finds the connector, subscribes to
 * its events and makes markers for the targets already there; after that the events add and remove
 * markers one at a time. Hide undoes all of it, so the two have to alternate: a second Show
 * without a Hide would subscribe again and double the markers.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/ui/screens/screen_component.h"
#include "gameplay/levels/common_level.h"
#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/screens/markers/world_object_connector.h"

namespace knockabout {

/// Keeps one marker for every target of the current level's connector while its screen is shown.
template <class Target, class Marker>
class WorldObjectConnectorUiControllerBase : public Component, public IScreenComponent {
public:
    using Self = WorldObjectConnectorUiControllerBase;
    using Connector = WorldObjectConnectorBase<Target>;

    static void Describe(Fields<Self>& fields) {
        fields.Add("type", &Self::_type);
        fields.Add("elementTemplate", &Self::_elementTemplate).Required();
        fields.Add("targetsRoot", &Self::_targetsRoot).Required();
        fields.Add("isInstantiateAsFirstSibling", &Self::_isInstantiateAsFirstSibling);
    }

    void Show() override {
        _targetsController = FindConnector();
        // With no current level or no connector of that type, the screen simply shows no markers.
        if (!_targetsController) return;
        _targetsController->OnTargetAdded.Add(this, &Self::AddMarker);
        _targetsController->OnTargetRemoved.Add(this, &Self::OnTargetRemoved);
        for (Target* target : _targetsController->CurrentTargets()) {
            // A target destroyed without being removed stays in the list as an empty reference,
            // hence the check.
            if (target) AddMarker(*target);
        }
    }

    // Markers go before the connector is checked, because they must be removed even if the
    // connector was destroyed with its level. Taking them from the end means no other element has
    // to shift.
    void Hide() override {
        while (!_targetsUi.empty()) RemoveMarker(_targetsUi.end() - 1);
        if (!_targetsController) return;
        _targetsController->OnTargetAdded.RemoveAll(this);
        _targetsController->OnTargetRemoved.RemoveAll(this);
    }

protected:
    virtual Connector* FindConnector() const {
        const CommonLevel* level = CommonLevelsManager::Instance().CurrentLevel();
        return level ? level->GetWorldObjectConnector<Connector>(_type) : nullptr;
    }

private:
    using Markers = std::vector<Ref<Marker>>;

    void AddMarker(Target& target) {
        Marker& marker = Instantiate(*_elementTemplate, _targetsRoot.Get());
        if (_isInstantiateAsFirstSibling) marker.Owner().SetAsFirstSibling();
        // The marker gets its target only after it has its parent, since this call also makes it
        // jump to its place.
        marker.Initialize(target);
        _targetsUi.emplace_back(&marker);
    }

    void OnTargetRemoved(Target& target) {
        const auto marker = std::ranges::find_if(_targetsUi, [&](Marker* each) { return each->Target() == &target; });
        // A removed target that has no marker is ignored.
        if (marker != _targetsUi.end()) RemoveMarker(marker);
    }

    void RemoveMarker(typename Markers::iterator marker) {
        (*marker)->Dispose();
        Destroy(&(*marker)->Owner());
        // Comes last, since erasing invalidates the iterator through which the marker is disposed
        // and its object destroyed.
        _targetsUi.erase(marker);
    }

    std::string _type = WorldObjectConnectorTypes::Default;
    Ref<Marker> _elementTemplate;
    Ref<SceneObject> _targetsRoot;
    bool _isInstantiateAsFirstSibling = false;

    Ref<Connector> _targetsController;
    Markers _targetsUi;
};

}  // namespace knockabout
