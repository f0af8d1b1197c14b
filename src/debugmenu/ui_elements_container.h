#pragma once

#include <vector>

#include "engine/content/asset.h"

namespace knockabout::Marketing {

class UiElementBase;

enum class FeatureType { None = 0, Toggle = 1, IntField = 2, FloatField = 3, StringField = 4, Enum = 5, Button = 6 };

/// The template for each kind of row.
class UiElementsContainer final : public Asset {
public:
    struct UiElementInfo {
        static void Describe(Fields<UiElementInfo>& fields);

        FeatureType Type = FeatureType::None;
        Ref<UiElementBase> UiElement;
    };

    static void Describe(Fields<UiElementsContainer>& fields);
    /// Refuses a container that lacks a kind of row that the builder declares.
    void Validate() const override;

    /// None for a kind that it does not list.
    const UiElementBase* ElementByType(FeatureType type) const;

private:
    std::vector<UiElementInfo> _elementInfos;
};

}  // namespace knockabout::Marketing
