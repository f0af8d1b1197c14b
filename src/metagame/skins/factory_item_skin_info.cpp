#include "metagame/skins/factory_item_skin_info.h"

#include "engine/fields/fields.h"

namespace knockabout {

void FactoryItemSkinInfo::Describe(Fields<FactoryItemSkinInfo>& fields) {
    fields.Inherit<RendererSkinInfo>();
    fields.Add("objectSkins", &FactoryItemSkinInfo::ObjectSkins);
}

}  // namespace knockabout
