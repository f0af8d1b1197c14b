/*
 * Finds the objects that references in content mean, and runs the checks of a load so that a fault
 * names the place where it was written. `Resolve` reads a map as an asset in place; a path is
 * looked up among the scene objects around `_holder`, if there is one, and then among the files.
 * Files, palette, layers and types all come from `_library`, and loading through it can lead back
 * into `Resolve` for the references of the next file.
 */
#include "engine/content/content_reader.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/asset_library.h"
#include "engine/content/content_files.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "engine/text/parsing.h"

namespace knockabout {
namespace {

/// Follows a field's dotted path into what was written, as far as it goes.
const ContentNode* Descend(const ContentNode& node, std::string_view path) {
    const std::string_view name = TakeUntil(path, '.');
    const ContentNode* child = node.Find(name);
    // In a list the name is a position: "points.2.x" goes to "points", to its item 2 and then to
    // "x".
    if (node.Form == ContentNode::Kind::List) {
        const std::optional<std::size_t> index = ParseIndex(name, node.Children.size());
        child = index ? &node.Children[*index] : nullptr;
    }
    const ContentNode* deeper = child && !path.empty() ? Descend(*child, path) : nullptr;
    // If "x" was not written, the item that lacks it is the nearest place to blame.
    return deeper ? deeper : child;
}

// Turns a fault in `step` into a `ContentError` at the line that caused it. `Sources` must not be
// empty, as its last entry takes the blame when no source wrote the field.
void Attempt(const PendingCheck& check, const std::function<void()>& step) {
    try {
        step();
    } catch (const InvalidField& invalid) {
        const ContentNode* blamed = check.Sources.back();
        const std::string suffix = "." + invalid.Field.substr(0, invalid.Field.find('.'));
        for (const ContentNode* source : check.Sources) {
            // A source may itself be the entry for the field: for "speed.x" the suffix is
            // ".speed", which fits the key "motor.speed".
            if (source->Key.ends_with(suffix)) blamed = source;
            // No early exit: the sources run from the furthest base to the last layer, and the
            // last to write the field gave it its value.
            if (const ContentNode* written = Descend(*source, invalid.Field)) blamed = written;
        }
        const char* dot = check.Path.empty() || invalid.Field.empty() ? "" : ".";
        throw ContentError(blamed->Location, check.Path + dot + invalid.Field, invalid.what());
    } catch (const std::logic_error& error) {
        throw ContentError(check.Sources.back()->Location, check.Path, error.what());
    }
}

void CollectNamed(SceneObject& top, std::string_view path, std::vector<SceneObject*>& found);

/// `object` answers to the path's first name; this follows the rest.
void CollectRest(SceneObject& object, std::string_view path, std::vector<SceneObject*>& found) {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return found.push_back(&object);
    CollectNamed(object, path.substr(slash + 1), found);
}

// Looks at any depth below `top`, level by level, so nearer objects come first. "Crane/Hook" finds
// each Crane and then each Hook below it, not just its direct children.
void CollectNamed(SceneObject& top, std::string_view path, std::vector<SceneObject*>& found) {
    const std::string_view name = path.substr(0, path.find('/'));
    if (name == "." || name == "..") {
        // The topmost object has no parent, so ".." finds nothing there.
        if (SceneObject* object = name == "." ? &top : top.Parent()) CollectRest(*object, path, found);
        return;
    }
    std::vector<SceneObject*> queue = top.Children();
    // Walked by index because the queue grows inside the loop, which would invalidate iterators.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        SceneObject& object = *queue[next];
        if (object.Name() == name) CollectRest(object, path, found);
        queue.insert(queue.end(), object.Children().begin(), object.Children().end());
    }
}

}  // namespace

void PendingCheck::FillDefaults() const {
    Attempt(*this, [&] { Target->FillDefaults(); });
}

void PendingCheck::Check() const {
    Attempt(*this, [&] { CheckFields(*Target); });
}

Object& ContentReader::Resolve(const ContentValue& value, const RefTarget& target) {
    const bool mayBeAsset = target.Family == RefTarget::Kind::Asset || target.Family == RefTarget::Kind::Interface;
    if (value.IsMap() && mayBeAsset) return _library.ReadInline(value, target);

    const std::string& path = value.Text();
    const bool mayBeObject = _holder && target.Family != RefTarget::Kind::Asset;
    const std::vector<SceneObject*> objects = mayBeObject ? ObjectsNamed(path) : std::vector<SceneObject*>();
    for (SceneObject* object : objects) {
        // An object of the right name without the target does not end the search; the next one of
        // that name may have it.
        if (Object* found = PickTarget(*object, target)) return *found;
    }
    if (Object* found = _library.Load(path, target)) {
        // What is not an asset came out of a template, as its root or a component. An abstract one
        // may be stood on but not referred to.
        if (!dynamic_cast<Asset*>(found) && IsOnlyABase(path)) value.Refuse(fmt::format("\"{}\" is only a base", path));
        return *found;
    }

    const auto missing = [&](const std::string& problem) {
        return MissingObject(value.Node().Location, value.Path(), problem);
    };
    // From here on only the message is chosen, the most telling first: an object without the
    // target, then a plain name that nothing answers to, then a path that leads nowhere.
    if (!objects.empty()) throw missing(fmt::format("\"{}\" has no {}", path, target.Name));
    if (mayBeObject && path.find('/') == std::string::npos) throw missing(fmt::format("no object named \"{}\"", path));
    if (mayBeObject && _library._files->OfResource(path).empty())
        throw missing(fmt::format("there is no \"{}\"", path));
    // Refuses by itself a path that leaves the assets or has no file. Getting past it means that a
    // file is there but gives no such target.
    FilesOf(value);
    value.Refuse(fmt::format("\"{}\" is not a {}", path, target.Name));
}

std::string ContentReader::ResourceFile(const ContentValue& value) {
    const std::vector<std::string> files = FilesOf(value);
    const auto tree = std::ranges::find(files, ".template", &ContentFiles::ExtensionOf);
    // `front` is valid because `FilesOf` refuses a path without files.
    return tree == files.end() ? files.front() : *tree;
}

std::optional<Color> ContentReader::PaletteColor(std::string_view name) const {
    const auto& palette = _library.Settings().Palette;
    const auto found = palette.find(name);
    return found == palette.end() ? std::nullopt : std::optional(found->second);
}

const LayerTable& ContentReader::Layers() const {
    return _library.Settings().Layers;
}

const TypeRegistry& ContentReader::Types() const {
    return _library.Types();
}

std::vector<std::string> ContentReader::FilesOf(const ContentValue& value) const {
    const std::string& path = value.Text();
    // Two dots are refused anywhere, even inside a name such as "a..b".
    if (path.starts_with('/') || path.find("..") != std::string::npos) {
        value.Refuse(fmt::format("\"{}\" leaves the assets", path));
    }
    std::vector<std::string> files = _library._files->OfResource(path);
    if (files.empty()) value.Refuse(fmt::format("there is no \"{}\"", path));
    return files;
}

const ContentNode& ContentReader::Parse(const std::string& file) const {
    return _library._files->Parse(file);
}

bool ContentReader::IsOnlyABase(std::string_view templatePath) const {
    // Normally just finds the template that was loaded a moment ago. It may still be in the middle
    // of its fields, but the flag is set by then.
    return static_cast<Template&>(_library.LoadFile(fmt::format("Resources/{}.template", templatePath))).IsAbstract;
}

std::vector<SceneObject*> ContentReader::ObjectsNamed(std::string_view path) const {
    std::vector<SceneObject*> found;
    const std::string_view name = path.substr(0, path.find('/'));
    // Climbs from the holder to the root of the scope, so the nearest matches come first. An
    // object can be found again from higher up, which does no harm to a caller that takes the
    // first that fits.
    for (SceneObject* top = _holder; top; top = top->Parent()) {
        // The root of the scope answers to the scope's name as well as to its own.
        if (top->Name() == name || (top == _scope.Root && _scope.Name == name)) CollectRest(*top, path, found);
        CollectNamed(*top, path, found);
        // "." and ".." are relative to the holder alone, so there is no climbing for them.
        if (top == _scope.Root || name == "." || name == "..") break;
    }
    return found;
}

// The object itself goes before its components, and among those the first that fits is taken.
Object* PickTarget(SceneObject& object, const RefTarget& target) {
    if (target.Cast(object)) return &object;
    for (const auto& component : object.Components()) {
        if (target.Cast(*component)) return component.get();
    }
    return nullptr;
}

// Looks only at what is written in `file` itself, not at its bases; without the key the answer is
// no.
bool IsAbstract(const ContentValue& file) {
    const std::optional<ContentValue> flag = file.Find("abstract");
    return flag && flag->As<bool>();
}

}  // namespace knockabout
