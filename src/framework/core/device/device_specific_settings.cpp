/*
 * Chooses a quality tier by the phone's memory and applies it to the renderer. The tier's place in
 * the list is also the quality level, so reordering the tiers changes both. The choice is made
 * once and then kept in the storage asset.
 */
#include "framework/core/device/device_specific_settings.h"

#include "engine/application.h"
#include "engine/device/device.h"
#include "engine/render/renderer.h"

namespace knockabout {

void DeviceSpecificInfo::Describe(Fields<DeviceSpecificInfo>& fields) {
    fields.Add("qualityName", &DeviceSpecificInfo::QualityName);
    fields.Add("shouldConsiderWeak", &DeviceSpecificInfo::ShouldConsiderWeak);
    fields.Add("pipelineAsset", &DeviceSpecificInfo::PipelineAsset);
    fields.Add("maxSystemMemory", &DeviceSpecificInfo::MaxSystemMemory).AtLeast(0);  // megabytes
}

void DeviceSpecificSettingsStorage::Describe(Fields<DeviceSpecificSettingsStorage>& fields) {
    fields.Add("qualityInfos", &DeviceSpecificSettingsStorage::QualityInfos).Required();
}

int DeviceSpecificSettingsStorage::QualityIndex() {
    if (_qualityIndex >= 0) return _qualityIndex;
    const auto memory = static_cast<float>(App().GetDevice().MemoryMegabytes());
    for (const DeviceSpecificInfo& tier : QualityInfos) {
        ++_qualityIndex;
        // The limit is exclusive. With limits 2000, 4000 and 8000, a phone with 3000 stops at
        // index 1, one with exactly 4000 goes on to 2, and one with 9000 runs out of tiers and
        // stays at 2.
        if (tier.MaxSystemMemory > memory) break;
    }
    return _qualityIndex;
}

void QualityUtility::ApplyQuality(DeviceSpecificSettingsStorage& storage) {
    ApplyQuality(storage.CurrentDeviceSpecific(), storage.QualityIndex());
}

void QualityUtility::ApplyQuality(const DeviceSpecificInfo& info, int index) {
    App().Rendering().SetQualityLevel(index);
    if (info.PipelineAsset) App().Rendering().SetPipeline(info.PipelineAsset);
}

}  // namespace knockabout
