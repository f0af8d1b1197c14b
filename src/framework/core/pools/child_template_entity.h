#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace knockabout {

class ChildTemplateEntity;

/// A template that a level makes a copy of when it loads, and where the copy goes.
struct CommonChildTemplateInfo : Described {
    static void Describe(Fields<CommonChildTemplateInfo>& fields);

    Ref<ChildTemplateEntity> Template;
    Ref<SceneObject> Parent;
    Vector3 Position{0};
    Quaternion Rotation = NoRotation;
    Vector3 LocalScale{1};
};

struct DefaultChildTemplateInfo final : CommonChildTemplateInfo {};

/// The root of such a template. A subclass that needs more than a place brings its own kind of record.
class ChildTemplateEntity : public Component {
public:
    virtual std::shared_ptr<CommonChildTemplateInfo> DefaultInfoInstance() const;
    virtual void FillInfo(CommonChildTemplateInfo& /*info*/) const {}
    virtual void Load(const CommonChildTemplateInfo& info);
    virtual void Unload() {}
};

}  // namespace knockabout
