#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "framework/core/links/asset_link.h"
#include "framework/core/utils/renderer_utils.h"
#include "framework/core/values/level_types.h"

namespace knockabout {

class CommonLevel;
class Sprite;

/// One entry of the catalogue. In content it may be just the path of its template.
struct CommonLevelInfo {
    static void Describe(Fields<CommonLevelInfo>& fields);
    void FillDefaults();

    /// Loads it if need be. Throws a `ContentError` when the link leads to something that is not a level.
    const CommonLevel* LevelTemplate() const;
    /// Lets go of the template.
    void Dispose() const { LevelTemplateAsset.Unload(); }
    /// Numbers it, and notes which template it links to now.
    void Refresh(int number, bool isForce);

    /// From 1, over the whole catalogue.
    int Number = 0;
    /// What its result is saved under; the template's name unless given.
    std::string Name;
    std::string Type = LevelTypes::Normal;
    AssetLink LevelTemplateAsset;

private:
    std::string _lastGuid;
};

void ReadValue(const ContentValue& content, CommonLevelInfo& level);

/// A run of levels under one sky.
struct CommonLocationInfo {
    static void Describe(Fields<CommonLocationInfo>& fields);

    /// Any index will do, as long as the location has a level.
    const CommonLevelInfo& LevelByIndex(int index) const;
    const CommonLevelInfo& CurrentLevel() const;
    const CommonLevel* CurrentLevelTemplate() const { return CurrentLevel().LevelTemplate(); }
    /// Numbers its levels, counting on from `number`.
    void Refresh(int& number, bool isForce);

    std::string LocationName;
    Ref<Sprite> LocationSprite;
    Color EnvironmentColor = Environment().Ambient;
    Ref<Sky> SkyboxMaterial;
    knockabout::FogConfiguration FogConfiguration;
    std::vector<CommonLevelInfo> LevelInfos;
    Color CameraColor;
};

/// Content that keeps derived values.
class IRefreshable {
public:
    virtual ~IRefreshable() = default;
    virtual void Refresh() = 0;
    virtual void ForceRefresh() = 0;
};

/// The catalogue. The tutorial locations are played once, then the main ones go round for ever.
class CommonLocationsSettings final : public Asset, public IRefreshable {
public:
    static void Describe(Fields<CommonLocationsSettings>& fields);
    void FillDefaults() override { Refresh(); }
    void Validate() const override;

    const std::vector<CommonLocationInfo>& TutorialLocationInfos() const { return _tutorialLocationInfos; }
    const std::vector<CommonLocationInfo>& LocationInfos() const { return _locationInfos; }

    bool IsTutorialIndex(int index) const { return index < static_cast<int>(_tutorialLocationInfos.size()); }
    bool IsTutorialSequence() const;
    /// A negative index counts as the first.
    const CommonLocationInfo& LocationByIndex(int index) const;
    /// Moves the saved indices on, past every location whose levels are used up.
    const CommonLocationInfo& CurrentLocation() const;
    const CommonLocationInfo& NextLocation() const;

    int TutorialLevelsCount() const { return _tutorialLevelsCount; }
    int LevelsCount() const { return _levelsCount; }
    /// From 1, over the tutorial levels and then the main ones.
    int LevelNumber(const CommonLocationInfo& location, const CommonLevelInfo& level) const;
    /// How many levels of `infos` come before this one; without it, how many come before its location, or all of them.
    static int LevelIndexInLocation(const std::vector<CommonLocationInfo>& infos, const CommonLocationInfo& location,
                                    const CommonLevelInfo& level, bool& isFound);
    /// By the name of its template, among the main locations only. Both are none when there is no such level.
    const CommonLevelInfo* LevelInfoByName(std::string_view levelName, const CommonLocationInfo*& location) const;

    /// Both number and count all the levels anew.
    void Refresh() override { RefreshLocations(false); }
    void ForceRefresh() override { RefreshLocations(true); }

private:
    void RefreshLocations(bool isForce);
    int IndexAfter(int locationIndex) const;

    std::vector<CommonLocationInfo> _tutorialLocationInfos;
    std::vector<CommonLocationInfo> _locationInfos;
    int _tutorialLevelsCount = 0;
    int _levelsCount = 0;
};

}  // namespace knockabout
