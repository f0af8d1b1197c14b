#pragma once

#include <string>
#include <vector>

#include "engine/fields/content_value.h"

namespace knockabout {

class AssetLibrary;
class Described;
class SceneObject;

/// The part of a tree that one template file describes. Names in that file are looked up in it alone.
struct TreeScope {
    SceneObject* Root = nullptr;
    std::string_view Name;  ///< The file's; it goes on naming the root in a template that stands on this one.
};

/// An object that has been read and is still to be filled in and checked, once everything it refers to is there.
struct PendingCheck {
    Described* Target = nullptr;
    std::string Path;
    /// The maps and fields that were read into it, in order, for pointing at the right line.
    std::vector<const ContentNode*> Sources;

    void FillDefaults() const;
    void Check() const;
};

/// A reference found no object. In a file that is only a base this is no mistake: its heirs may add the object.
class MissingObject final : public ContentError {
public:
    using ContentError::ContentError;
};

/// Gives a file's values their meaning: references, colours, layers and types.
class ContentReader final : public ContentContext {
public:
    /// `holder` is the object whose component is being read; an asset has none.
    explicit ContentReader(AssetLibrary& library, SceneObject* holder = nullptr, TreeScope scope = {})
        : _library(library), _holder(holder), _scope(scope) {}

    Object& Resolve(const ContentValue& value, const RefTarget& target) override;
    std::string ResourceFile(const ContentValue& value) override;
    std::optional<Color> PaletteColor(std::string_view name) const override;
    const LayerTable& Layers() const override;
    const TypeRegistry& Types() const override;

    /// The files that the value names as a resource; refuses it when there is none.
    std::vector<std::string> FilesOf(const ContentValue& value) const;
    const ContentNode& Parse(const std::string& file) const;

private:
    /// The objects that answer to the path, nearest first.
    std::vector<SceneObject*> ObjectsNamed(std::string_view path) const;
    bool IsOnlyABase(std::string_view templatePath) const;

    AssetLibrary& _library;
    SceneObject* _holder;
    TreeScope _scope;
};

/// The object itself or its first component, whichever is of the wanted type.
Object* PickTarget(SceneObject& object, const RefTarget& target);
/// Whether the file says that it is only a base.
bool IsAbstract(const ContentValue& file);

}  // namespace knockabout
