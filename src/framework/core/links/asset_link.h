#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/ref.h"

namespace knockabout {

class ContentValue;

namespace Links {

/// Something that is loaded only when it is needed. Loading does not change what it stands for, so it is `const`.
class Asset : public Object {
public:
    virtual void Dispose() { Unload(); }
    virtual bool IsLoaded() const = 0;
    virtual void Load() const = 0;
    virtual void LoadAsync(Callback callback) const = 0;
    virtual void Unload() const = 0;
    virtual Asset& Copy() { return *this; }
};

}  // namespace Links

/// Refers to a resource by its GUID, so that a catalogue of a hundred levels loads none of them. In content it is
/// written as the resource's path. A link to a template yields the template's root object.
class AssetLink : public Links::Asset {
public:
    static constexpr std::string_view ResourceFolder = "Resources/";

    enum class Type { Any, Template };
    using Receiver = std::function<void(Object*)>;

    AssetLink() = default;
    explicit AssetLink(std::string assetGuid) : _assetGuid(std::move(assetGuid)) {}
    explicit AssetLink(const Object* asset) { AssetLink::SetAsset(asset); }

    /// For tools that author links. The running game cannot tell an asset's GUID, so here the link stays as it is.
    virtual void SetAsset(const Object* /*asset*/) {}

    const std::string& AssetGuid() const { return _assetGuid; }
    bool IsEmpty() const { return _assetGuid.empty(); }

    // All three are empty for a GUID that the table does not know.
    const std::string& FullPath() const;
    const std::string& ResourcePath() const;
    const std::string& Name() const;
    Type AssetType() const;
    bool IsResource() const { return !ResourcePath().empty(); }

    bool IsLoaded() const override;
    void Load() const override;
    void LoadAsync(Callback callback) const override;
    void Unload() const override;

    /// None when there is nothing to load, or when it is no `T`.
    template <class T = Object>
    T* GetAsset() const {
        Load();
        return _loadedAsset.As<T>();
    }
    void GetAssetAsync(Receiver callback) const;

    /// A new copy, which is the caller's.
    Object* GetInstance() const;
    void GetInstanceAsync(Receiver callback) const;

private:
    std::string _assetGuid;
    mutable std::string _fullPath;
    mutable std::string _resourcePath;
    mutable std::string _name;
    mutable Ref<Object> _loadedAsset;
};

void ReadValue(const ContentValue& content, AssetLink& link);

}  // namespace knockabout
