#include "engine/ui/ui_settings.h"

#include <filesystem>

#include "engine/fields/fields.h"

namespace knockabout {

void UiSettings::Describe(Fields<UiSettings>& fields) {
    fields.Add("fonts", &UiSettings::Fonts).Required();
    // Shares of a text's size: what every stroke gains on each side, and what is added between letters.
    fields.Add("weight", &UiSettings::Weight).Between(0, 0.1f);
    fields.Add("letterSpacing", &UiSettings::LetterSpacing);
}

void UiSettings::Validate() const {
    for (const std::string& file : Fonts) {
        if (!std::filesystem::is_regular_file(file)) RefuseField("fonts", file + " is not installed");
    }
}

}  // namespace knockabout
