#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "framework/core/device/multi_platform_info.h"

namespace knockabout {

class RenderPipeline;

/// A class of phones: those with less memory than `MaxSystemMemory` that no lower tier has taken.
struct DeviceSpecificInfo {
    static void Describe(Fields<DeviceSpecificInfo>& fields);

    std::string QualityName;
    bool ShouldConsiderWeak = false;
    Ref<RenderPipeline> PipelineAsset;
    float MaxSystemMemory = 0;
};

/// The tiers, by rising memory. The last one also takes every phone above it.
class DeviceSpecificSettingsStorage final : public Asset {
public:
    static void Describe(Fields<DeviceSpecificSettingsStorage>& fields);

    const DeviceSpecificInfo& CurrentDeviceSpecific() { return QualityInfos.at(QualityIndex()); }
    int QualityIndex();

    std::vector<DeviceSpecificInfo> QualityInfos;

private:
    int _qualityIndex = -1;
};

using MultiPlatformDeviceSpecificSettingsStorage = MultiPlatformInfo<Ref<DeviceSpecificSettingsStorage>>;

namespace QualityUtility {

void ApplyQuality(DeviceSpecificSettingsStorage& storage);
void ApplyQuality(const DeviceSpecificInfo& info, int index);

}  // namespace QualityUtility

}  // namespace knockabout
