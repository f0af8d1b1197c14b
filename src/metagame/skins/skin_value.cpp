/*
 * Ties skin values and their progress to named fields, and lets content give a skin as bare text.
 */
#include "metagame/skins/skin_value.h"

#include "engine/fields/fields.h"
#include "engine/text/json_record.h"

namespace knockabout {

void SkinProgressInfo::Describe(Fields<SkinProgressInfo>& fields) {
    fields.Add("type", &SkinProgressInfo::Type);
    fields.Add("value", &SkinProgressInfo::Value).AtLeast(0);  // Coins, videos, per cent: whatever the way counts.
}

void SkinProgressInfo::Serialize(JsonRecord& record) {
    record.Field("Type", Type);
    record.Field("Value", Value);
}

void SkinValue::Describe(Fields<SkinValue>& fields) {
    fields.Add("skinId", &SkinValue::SkinId).Required();
    fields.Add("progress", &SkinValue::Progress);
    fields.Add("unlockType", &SkinValue::UnlockType);
}

// Sets the id alone, so a freshly built value keeps an amount of 0, which stands for the skin
// itself.
void ReadValue(const ContentValue& content, SkinValue& value) {
    value.SkinId = content.Text();
}

}  // namespace knockabout
