/*
 * Turns a template file into a tree in two passes. BuildObjects walks the file, its bases and the
 * templates it holds; it creates objects and components and sets object properties at once, but
 * only queues what is written for components. ReadFields then replays that queue in order, so it
 * has to run second, and a base's values are read before those of its heir. Apply is the recursive
 * centre of the first pass, and each queued value carries the scope of the file that wrote it.
 */
#include "engine/content/tree_builder.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/content/asset_library.h"
#include "engine/content/content_files.h"
#include "engine/content/template.h"
#include "engine/scene/animated_field.h"
#include "engine/text/parsing.h"

namespace knockabout {
namespace {

// Templates that each hold several of the next grow very fast.
constexpr int MaxObjects = 20'000;

// The case of the first letter decides: "Light.color" goes to a component, "position.x" to the
// object itself. An empty key counts as a property.
bool NamesComponent(std::string_view key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

// For a key without a dot the callers count on an empty result, which stands for the whole value.
std::string_view AfterDot(std::string_view key) {
    TakeUntil(key, '.');
    return key;
}

// The setters take whole vectors, so one axis is written into a copy of the present value: with a
// position of (1, 2, 3), "position.y: 5" gives (1, 5, 3).
Vector3 Changed(Vector3 vector, std::string_view axis, const ContentValue& value) {
    ReadMember({&ValueTypeOf<Vector3>(), &vector}, axis, value);
    return vector;
}

}  // namespace

void TreeBuilder::BuildObjects(const std::string& file) {
    SceneObject& root = _tree.Add({}, nullptr);
    ApplyFile(root, file);
    // Layers are handed down only now, because entries and overrides applied later could still
    // change a parent's layer. The walk relies on parents coming before their children, so that a
    // layer passes through several generations.
    for (SceneObject* object : root.Tree(Search::IncludeInactive)) {
        if (object->Parent() && !_haveOwnLayer.contains(object)) object->SetLayer(object->Parent()->Layer());
    }
}

std::vector<PendingCheck> TreeBuilder::ReadFields() {
    std::vector<PendingCheck> checks;
    std::unordered_map<const Component*, std::size_t> checkOf;
    for (const Assignment& assignment : _assignments) {
        Read(assignment);
        // Each component gets one check, however many assignments it has. When a base fills a
        // component and an heir sets one of its fields, the second emplace changes nothing and
        // returns the old index, so that check ends up with two sources in that order.
        const auto [place, isNew] = checkOf.emplace(assignment.Target, checks.size());
        if (isNew) checks.push_back({assignment.Target, assignment.Target->GetTypeInfo()->Name});
        checks[place->second].Sources.push_back(&assignment.Value.Node());
    }
    return checks;
}

void TreeBuilder::ApplyFile(SceneObject& object, const std::string& file) {
    const ContentNode& description = _reader.Parse(file);
    const std::string_view name = ContentFiles::WithoutExtension(ContentFiles::NameOf(*description.Location.File));
    // A file stays on this stack while its contents are applied, which lets ApplyBase notice a
    // cycle. Using one template twice side by side is allowed, since it is popped in between.
    _openFiles.push_back(file);
    Apply(object, {description, _reader, ""}, {&object, name});
    _openFiles.pop_back();
    // Done after Apply, so a file without a name of its own takes its file name even when its base
    // set another. An entry that holds this template can still rename the object, as its own keys
    // are applied later.
    if (!description.Find("name")) object.SetName(std::string(name));
}

void TreeBuilder::ApplyBase(SceneObject& object, const ContentValue& path) {
    const std::vector<std::string> files = _reader.FilesOf(path);
    const auto file = std::ranges::find(files, ".template", &ContentFiles::ExtensionOf);
    if (file == files.end()) path.Refuse(fmt::format("\"{}\" is not a template", path.Text()));
    // Without this check two templates that stand on each other would recurse without end.
    if (std::ranges::count(_openFiles, *file) > 0) path.Refuse(fmt::format("\"{}\" contains itself", path.Text()));
    ApplyFile(object, *file);
}

void TreeBuilder::Apply(SceneObject& object, const ContentValue& description, TreeScope scope) {
    const std::vector<ContentValue> entries = description.Entries();
    for (const ContentValue& entry : entries) {
        // Bases go first wherever they stand in the map, so that the object's own entries override
        // what they bring.
        if (entry.Key() == "base" || entry.Key() == "template") ApplyBase(object, entry);
    }
    for (const ContentValue& entry : entries) {
        const std::string& key = entry.Key();
        if (key != "base" && key != "template" && key != "abstract" && key != "set")
            ApplyEntry(object, key, entry, scope);
    }
    // Overrides come last because they may address children that a base or "children" has only
    // just added.
    if (const std::optional<ContentValue> overrides = description.Find("set")) {
        for (const ContentValue& entry : overrides->Entries()) {
            ApplySet(object, {entry.Node(), _reader, entry.Key()}, scope);
        }
    }
}

void TreeBuilder::ApplyEntry(SceneObject& object, std::string_view key, const ContentValue& value, TreeScope scope) {
    if (!NamesComponent(key)) return ApplyProperty(object, key, value, scope);

    const std::string_view typeName = key.substr(0, key.find('.'));
    // A component that a base has already added is reused, so an heir changes its fields instead
    // of adding a second one.
    Component* component = FindComponentNamed(object, typeName);
    if (!component) {
        const TypeInfo* type = _library.Types().Find(typeName);
        if (!type) value.Refuse("no such component");
        // A single field may only change a component that is there, while a whole map may also add
        // the component.
        if (typeName != key) value.Refuse(fmt::format("\"{}\" has no {}", object.Name(), typeName));
        try {
            component = &object.AddComponent(*type);
        } catch (const std::bad_cast&) {
            value.Refuse("is not a component");
        }
    }
    // The scope is queued too, because names in the value must later be looked up in the file that
    // wrote it.
    _assignments.push_back({component, value, AfterDot(key), scope});
}

void TreeBuilder::ApplyProperty(SceneObject& object, std::string_view key, const ContentValue& value, TreeScope scope) {
    const std::string_view vector = key.substr(0, key.find('.'));
    if (key == "name") {
        object.SetName(value.Text());
    } else if (key == "active") {
        object.SetActive(value.As<bool>());
    } else if (key == "layer") {
        object.SetLayer(ReadLayer(value));
        // Keeps BuildObjects from replacing this layer with the parent's.
        _haveOwnLayer.insert(&object);
    } else if (key == "children") {
        // Children add up: an heir's list is appended to the children its base made.
        for (const ContentValue& child : value.Items()) AddChild(object, child.Node(), scope);
    } else if (key == "rotation") {
        // Has to stand before the next branch, which would also match a bare "rotation" but change
        // it as Euler angles.
        object.SetLocalRotation(value.As<Quaternion>());
    } else if (vector == "rotation") {
        object.SetLocalEulerAngles(Changed(object.LocalEulerAngles(), AfterDot(key), value));
    } else if (vector == "position") {
        object.SetLocalPosition(Changed(object.LocalPosition(), AfterDot(key), value));
    } else if (vector == "scale") {
        object.SetLocalScale(Changed(object.LocalScale(), AfterDot(key), value));
    } else {
        value.Refuse("an object has no such property");
    }
}

void TreeBuilder::ApplySet(SceneObject& object, const ContentValue& entry, TreeScope scope) {
    const std::string_view address = entry.Key();
    // "Arm/Hand/Light.color" splits at the last slash into the object path "Arm/Hand" and the key
    // "Light.color". Without a slash, npos + 1 wraps round to 0 and the key is the whole address.
    const std::size_t slash = address.rfind('/');
    const std::string_view key = address.substr(slash + 1);

    // A last name without a field is a whole object if there is one, and else a whole component.
    if (NamesComponent(key) && key.find('.') == std::string_view::npos) {
        if (SceneObject* whole = object.Find(address)) return Apply(*whole, entry, scope);
        if (!_library.Types().Find(key)) entry.Refuse("no such object or component");
    }
    SceneObject* target = slash == std::string_view::npos ? &object : object.Find(address.substr(0, slash));
    if (!target) entry.Refuse(fmt::format("no object named \"{}\"", address.substr(0, slash)));
    ApplyEntry(*target, key, entry, scope);
}

void TreeBuilder::AddChild(SceneObject& parent, const ContentNode& description, TreeScope scope) {
    const ContentValue value(description, _reader, "");
    if (!value.IsMap()) value.Refuse("expected an object, such as {name: Lamp}");
    // The count runs over the whole build, nested templates included. If each template holds ten
    // of the next, the fifth level alone would add 100,000 objects; the build stops at the
    // 20,001st child.
    if (++_objectCount > MaxObjects) value.Refuse("the tree has too many objects");
    Apply(_tree.Add("Object", &parent), value, scope);
}

void TreeBuilder::Read(const Assignment& assignment) {
    Component& component = *assignment.Target;
    // References are resolved from this component's object and its file's scope, which the shared
    // _reader does not know. The queued value is therefore bound to this reader below.
    ContentReader reader(_library, &component.Owner(), assignment.Scope);
    const auto readField = [&](std::string_view field, const ContentValue& value) {
        if (field == "enabled") return component.SetEnabled(value.As<bool>());
        try {
            // The cast to void* gives the start of the most derived object, which the Component
            // reference need not point at.
            component.GetTypeInfo()->FieldsOfType.ReadField(dynamic_cast<void*>(&component), field, value);
        } catch (const MissingObject&) {
            // An heir applies the same file again in its own tree, and unless that tree is
            // abstract too, an object still missing there is an error.
            if (!_tree.IsAbstract) throw;
        }
    };

    const ContentValue value(assignment.Value.Node(), reader, assignment.Value.Path());
    if (!assignment.Field.empty()) return readField(assignment.Field, value);
    for (const ContentValue& entry : value.Entries()) readField(entry.Key(), entry);
}

}  // namespace knockabout
