#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/project_settings.h"
#include "engine/core/log.h"
#include "engine/fields/fields.h"

namespace knockabout {

class ContentFiles;
class ContentReader;
class SceneObject;

/// Loads the files of the assets folder, each once, and owns what comes of them. Bad content throws a
/// `ContentError`, and nothing of a refused load stays behind.
class AssetLibrary {
public:
    AssetLibrary(const std::filesystem::path& folder, TypeRegistry types);
    ~AssetLibrary();

    /// The resource at a path under Resources, without extension: an asset, a template's root (`SceneObject`), a
    /// component of that root, or whichever is there (`Object`). None when no file of that path gives a `T`.
    template <class T>
    T* Load(std::string_view path) {
        const RefTarget target = detail::TargetOf<T>();
        Object* found = Load(path, target);
        return found ? static_cast<T*>(target.Cast(*found)) : nullptr;
    }

    /// Loads in the next frame and then calls back, with none if the resource is missing or refused.
    template <class T>
    void LoadAsync(std::string path, std::function<void(T*)> done) {
        _requests.push_back([this, path = std::move(path), done = std::move(done)] {
            T* loaded = nullptr;
            Log::Guard([&] { loaded = Load<T>(path); });
            done(loaded);
        });
    }

    /// A new asset that is made by code and lives as long as the library.
    template <class T>
    T& Create(std::string name = {}) {
        return static_cast<T&>(Create(TypeOf<T>(), std::move(name)));
    }

    /// A new asset with the same fields, named with the suffix "(Clone)".
    Asset& Copy(const Asset& original) {
        Asset& copy = Create(*original.GetTypeInfo(), original.Name() + "(Clone)");
        CopyFields(copy, original, {});
        return copy;
    }

    /// The content of Scenes/NAME.scene.
    const SceneObject& LoadScene(std::string_view name);
    /// Loads a file by its path in the assets folder, such as "Resources/Levels/Docks3.template".
    Asset& LoadFile(const std::string& file);
    /// Every file that `LoadFile` can load.
    std::vector<std::string> Files() const;
    /// Adds a file that is not on the disk, or hides one that is and has not been read yet.
    void AddFile(const std::string& file, std::string text);

    /// Begins to parse, on other threads, every file that loading can read as content, so that a start overlaps
    /// with it. Nothing changes but when the parsing is done.
    void ParseAhead();
    /// Hands `read` the parsed content of every file that `ParseAhead` parses. One that cannot be parsed is left out,
    /// to be refused when it is loaded.
    void ReadEveryContentFile(const std::function<void(const ContentNode&)>& read);
    /// Forgets the parsed text of the files, which is only needed to load more. What is loaded stays: any object may
    /// hold a `Ref` to it.
    void ReleaseUnused();
    void CompleteRequests();

    const ProjectSettings& Settings() const { return _settings; }
    const TypeRegistry& Types() const { return _types; }

private:
    friend class ContentReader;
    struct Batch;

    Object* Load(std::string_view path, const RefTarget& target);
    /// The files that are parsed as content, and not read whole as an asset of their own.
    std::vector<std::string> ContentFilesToParse() const;
    Asset& Create(const TypeInfo& type, std::string name);
    Asset& Keep(std::unique_ptr<Asset> asset, std::string name);
    Asset& ReadFile(const std::string& file);
    Asset& ReadInline(const ContentValue& value, const RefTarget& target);
    /// The asset's bases, the furthest first, and then the asset itself.
    std::vector<ContentValue> WithBases(const ContentValue& content, const TypeInfo* type);
    const TypeInfo& AssetTypeOf(const std::vector<ContentValue>& layers, const TypeInfo* fallback) const;
    void ReadAsset(Asset& asset, const std::vector<ContentValue>& layers);
    void ReadProjectSettings();

    TypeRegistry _types;
    ProjectSettings _settings;
    std::unique_ptr<ContentFiles> _files;
    std::vector<std::unique_ptr<Asset>> _assets;
    std::map<std::string, Ref<Asset>, std::less<>> _loaded;
    std::map<const ContentNode*, Ref<Asset>> _inline;
    std::unique_ptr<Batch> _batch;
    std::vector<std::function<void()>> _requests;
};

}  // namespace knockabout
