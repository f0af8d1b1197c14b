/*
 * Resolves a stored GUID to an asset and loads, copies or releases it on demand. The GUID gives
 * the full path, from which the resource path, name and type are derived; the strings are cached
 * on first use. Loading works just for links to resources, and the loaded object is recognised by
 * its name. The instance getters go through the asset getters and then copy the result.
 */
#include "framework/core/links/asset_link.h"

#include "engine/application.h"
#include "engine/content/asset_library.h"
#include "engine/scene/scene_object.h"
#include "framework/core/links/guid_mapper.h"
#include "framework/core/time/delay_manager.h"
#include "framework/core/utils/component_utils.h"
#include "framework/core/utils/string_utils.h"

namespace knockabout {
namespace {

Object* CopyOf(const Object* original) {
    // Scene objects are instantiated and assets copied by the library; anything else, null
    // included, gives null.
    if (const auto* root = dynamic_cast<const SceneObject*>(original)) return &Instantiate(*root);
    if (const auto* asset = dynamic_cast<const Asset*>(original)) return &App().Assets().Copy(*asset);
    return nullptr;
}

}  // namespace

const std::string& AssetLink::FullPath() const {
    // An empty string means not resolved yet, so a GUID that the mapper does not know is looked up
    // again on each call.
    if (_fullPath.empty()) _fullPath = GuidMapper::GuidToAssetPath(_assetGuid).value_or("");
    return _fullPath;
}

const std::string& AssetLink::ResourcePath() const {
    if (!_resourcePath.empty()) return _resourcePath;
    if (const std::size_t folder = FullPath().find(ResourceFolder); folder != std::string::npos) {
        _resourcePath = PathUtils::RemovePathExtension(FullPath().substr(folder + ResourceFolder.size()));
    }
    return _resourcePath;
}

const std::string& AssetLink::Name() const {
    if (_name.empty()) {
        const std::string path = PathUtils::RemovePathExtension(FullPath());
        // For "a/b/hero.png" this leaves "hero". Without a slash, rfind gives npos, and adding 1
        // wraps it to 0, so the whole string is taken.
        _name = path.substr(path.rfind('/') + 1);
    }
    return _name;
}

AssetLink::Type AssetLink::AssetType() const {
    return FullPath().find(".template") == std::string::npos ? Type::Any : Type::Template;
}

bool AssetLink::IsLoaded() const {
    if (const auto* root = _loadedAsset.As<SceneObject>()) return ComponentUtils::OriginalName(*root) == Name();
    const auto* asset = _loadedAsset.As<knockabout::Asset>();
    return asset && asset->Name() == Name();
}

void AssetLink::Load() const {
    if (IsLoaded() || !IsResource()) return;
    AssetLibrary& assets = App().Assets();
    _loadedAsset =
        AssetType() == Type::Template ? assets.Load<SceneObject>(ResourcePath()) : assets.Load<Object>(ResourcePath());
}

void AssetLink::LoadAsync(Callback callback) const {
    // With nothing to load, the callback runs before this call returns, so callers must be ready
    // for it at once.
    if (IsLoaded() || !IsResource()) return Invoke(callback);
    const auto store = [self = Ref(this), callback = std::move(callback)](Object* loaded) {
        // The link may be destroyed while the load is under way; the result is then dropped and
        // the callback is not called.
        if (!self) return;
        self->_loadedAsset = loaded;
        Invoke(callback);
    };
    if (AssetType() == Type::Template) {
        App().Assets().LoadAsync<SceneObject>(ResourcePath(), store);
    } else {
        App().Assets().LoadAsync<Object>(ResourcePath(), store);
    }
}

void AssetLink::Unload() const {
    if (!IsLoaded() || !IsResource()) return;
    if (AssetType() == Type::Template) {
        DelayManager::Instance().ExecuteInOneFrame(nullptr, [] { App().Assets().ReleaseUnused(); });
    } else {
        App().Assets().ReleaseUnused();
    }
    _loadedAsset = nullptr;
}

void AssetLink::GetAssetAsync(Receiver callback) const {
    // Capturing `this` relies on LoadAsync, which runs the callback at once or after checking that
    // the link still exists. The receiver gets null if the load brought nothing that matches.
    LoadAsync([this, callback = std::move(callback)] { Invoke(callback, IsLoaded() ? _loadedAsset.Get() : nullptr); });
}

Object* AssetLink::GetInstance() const {
    return CopyOf(GetAsset());
}

void AssetLink::GetInstanceAsync(Receiver callback) const {
    GetAssetAsync([callback = std::move(callback)](Object* asset) { Invoke(callback, CopyOf(asset)); });
}

void ReadValue(const ContentValue& content, AssetLink& link) {
    link = content.IsNull() ? AssetLink() : AssetLink(GuidMapper::Learn(content.Context().ResourceFile(content)));
}

}  // namespace knockabout
