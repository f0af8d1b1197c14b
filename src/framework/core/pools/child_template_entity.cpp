/*
 * Names the content fields of a child template's record, supplies the default record and places a
 * copy by it.
 */
#include "framework/core/pools/child_template_entity.h"

#include "engine/fields/fields.h"

namespace knockabout {

void CommonChildTemplateInfo::Describe(Fields<CommonChildTemplateInfo>& fields) {
    fields.Add("template", &CommonChildTemplateInfo::Template).Required();
    fields.Add("parent", &CommonChildTemplateInfo::Parent);
    fields.Add("position", &CommonChildTemplateInfo::Position);  // in the world
    fields.Add("rotation", &CommonChildTemplateInfo::Rotation);  // in the world
    fields.Add("localScale", &CommonChildTemplateInfo::LocalScale);
}

std::shared_ptr<CommonChildTemplateInfo> ChildTemplateEntity::DefaultInfoInstance() const {
    return std::make_shared<DefaultChildTemplateInfo>();
}

// Applies the placement only. Template and Parent are not read here, so the caller has to have
// made the copy and put it below its parent.
void ChildTemplateEntity::Load(const CommonChildTemplateInfo& info) {
    Owner().SetPose(info.Position, info.Rotation);
    Owner().SetLocalScale(info.LocalScale);
}

}  // namespace knockabout
