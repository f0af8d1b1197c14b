#pragma once

#include "engine/render/pass/draw_queue.h"
#include "engine/scene/component.h"

namespace knockabout {

class MeshRenderer;
class SpriteRenderer;

/// Gives a renderer materials of its own, so that changing them touches no other object.
class MaterialCloner final : public Component {
public:
    static void Describe(Fields<MaterialCloner>& fields);
    void FillDefaults() override;

    void OnCreate() override;

private:
    Ref<MeshRenderer> _meshRenderer;
};

/// Sets when a mesh or a sprite is drawn, and lifts later ones a hair so that flat things do not flicker.
class SortingOrder final : public Component {
public:
    static void Describe(Fields<SortingOrder>& fields);

    void OnCreate() override;

private:
    int _sortingRender = 0;
    SortingLayer _sortingRenderName = SortingLayer::Default;
    Ref<MeshRenderer> _mesh;
    Ref<SpriteRenderer> _spriteRenderer;
    bool _shouldChangeTransform = true;
};

}  // namespace knockabout
