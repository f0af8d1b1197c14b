#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/content/content_reader.h"

namespace knockabout {

class Component;
class Template;

/// Makes a template's objects from its file and from the files that it stands on and holds. The objects and
/// components come first and their fields afterwards, so that a field can refer to anything in the tree.
class TreeBuilder {
public:
    TreeBuilder(AssetLibrary& library, Template& tree) : _library(library), _reader(library), _tree(tree) {}

    void BuildObjects(const std::string& file);
    /// Returns the components, for checking.
    std::vector<PendingCheck> ReadFields();

private:
    /// Something written for a component: a map of its fields, or the one field that `Field` names.
    struct Assignment {
        Component* Target;
        ContentValue Value;
        std::string_view Field;
        TreeScope Scope;
    };

    void ApplyFile(SceneObject& object, const std::string& file);
    void ApplyBase(SceneObject& object, const ContentValue& path);
    void Apply(SceneObject& object, const ContentValue& description, TreeScope scope);
    void ApplyEntry(SceneObject& object, std::string_view key, const ContentValue& value, TreeScope scope);
    void ApplyProperty(SceneObject& object, std::string_view key, const ContentValue& value, TreeScope scope);
    void ApplySet(SceneObject& object, const ContentValue& entry, TreeScope scope);
    void AddChild(SceneObject& parent, const ContentNode& description, TreeScope scope);
    void Read(const Assignment& assignment);

    AssetLibrary& _library;
    ContentReader _reader;
    Template& _tree;
    std::vector<std::string> _openFiles;
    std::vector<Assignment> _assignments;
    std::unordered_set<const SceneObject*> _haveOwnLayer;
    int _objectCount = 0;
};

}  // namespace knockabout
