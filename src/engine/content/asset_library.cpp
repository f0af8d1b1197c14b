/*
 * Turns the files of the assets folder into assets, which `_assets` owns and which `_loaded` finds
 * again by file and `_inline` by parsed node. The outermost `LoadFile` opens a batch; references
 * met while fields are read come back to `LoadFile` or `ReadInline` and join that batch. Defaults
 * and checks wait until the whole batch has been read, and a failure destroys the assets that the
 * batch had made. Bases are read furthest first, so that what stands on a base overrides it.
 */
#include "engine/content/asset_library.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/content_files.h"
#include "engine/content/content_reader.h"
#include "engine/content/template.h"
#include "engine/content/tree_builder.h"
#include "engine/core/log.h"

namespace knockabout {
namespace {

constexpr std::string_view ResourcesFolder = "Resources/";

// `ReadFile` makes a `Template` of exactly these files, which is what the casts after `LoadFile`
// rely on.
bool IsTree(std::string_view file) {
    return file.ends_with(".template") || file.ends_with(".scene");
}

/// The keys of project.yaml.
struct ProjectFile {
    static void Describe(Fields<ProjectFile>& fields) {
        fields.Add("layers", &ProjectFile::Layers).Required();
        fields.Add("fixedStep", &ProjectFile::FixedStep).Between(0.001f, 0.1f);      // seconds
        fields.Add("maxFrameDelta", &ProjectFile::MaxFrameDelta).Between(0.01f, 1);  // seconds
        fields.Add("targetFrameRate", &ProjectFile::TargetFrameRate);
    }

    std::vector<std::string> Layers{"Default"};
    float FixedStep = ProjectSettings().FixedStep;
    float MaxFrameDelta = ProjectSettings().MaxFrameDelta;
    int TargetFrameRate = 0;
};

}  // namespace

/// One load together with everything that it refers to.
struct AssetLibrary::Batch {
    // These point to parsed nodes, so the parsed text has to outlive the batch.
    std::vector<PendingCheck> Checks;
};

AssetLibrary::AssetLibrary(const std::filesystem::path& folder, TypeRegistry types)
    : _types(std::move(types)), _files(std::make_unique<ContentFiles>(folder)) {
    // Runs in the body because the reader works through this library and needs `_types` and
    // `_files` in place.
    ReadProjectSettings();
}

// Defaulted here, where `Batch` and `ContentFiles` are complete types, as their `unique_ptr`
// members require.
AssetLibrary::~AssetLibrary() = default;

const SceneObject& AssetLibrary::LoadScene(std::string_view name) {
    const std::string file = fmt::format("Scenes/{}.scene", name);
    if (!_files->Has(file)) throw ContentError(fmt::format("There is no scene named \"{}\"", name));
    return static_cast<Template&>(LoadFile(file)).Root();
}

Asset& AssetLibrary::LoadFile(const std::string& file) {
    // A refused load leaves its entries behind in `_loaded`, so an entry counts only while its
    // `Ref` is set.
    if (const auto loaded = _loaded.find(file); loaded != _loaded.end() && loaded->second) return *loaded->second;
    // An open batch means that a reference is being followed: the file is read now, but its checks
    // and any clean-up are left to the outermost call.
    if (_batch) return ReadFile(file);

    const std::size_t keptAssets = _assets.size();
    try {
        _batch = std::make_unique<Batch>();
        Asset& asset = ReadFile(file);
        // Taken out of `_batch` first, so that a load set off by a check opens a batch of its own
        // and does not add to the list being walked.
        const std::unique_ptr<Batch> batch = std::move(_batch);
        // Two passes, so that no check can meet another target of the batch that still lacks its
        // defaults.
        for (const PendingCheck& check : batch->Checks) check.FillDefaults();
        for (const PendingCheck& check : batch->Checks) check.Check();
        return asset;
    } catch (...) {
        // If the batch stayed open, the next load would take itself for a nested one and its
        // checks would not run.
        _batch.reset();
        // Assets are appended in order, so the batch's own are at the end: with 5 kept and 3 made
        // since, 8 shrink back to 5.
        _assets.resize(keptAssets);
        throw;
    }
}

std::vector<std::string> AssetLibrary::Files() const {
    std::vector<std::string> files = _files->All();
    // Trees count wherever they are, which brings in the scenes; other files count only under
    // Resources, so project.yaml drops out.
    std::erase_if(files, [](const std::string& file) { return !file.starts_with(ResourcesFolder) && !IsTree(file); });
    return files;
}

void AssetLibrary::AddFile(const std::string& file, std::string text) {
    _files->Add(file, std::move(text));
}

void AssetLibrary::ParseAhead() {
    constexpr int Threads = 2;
    _files->ParseAhead(ContentFilesToParse(), Threads);
}

void AssetLibrary::ReadEveryContentFile(const std::function<void(const ContentNode&)>& read) {
    for (const std::string& file : ContentFilesToParse()) {
        const ContentNode* root = nullptr;
        try {
            root = &_files->Parse(file);
        } catch (const ContentError&) {
            continue;
        }
        // Outside the `try`, so that a `ContentError` thrown by `read` itself reaches the caller
        // instead of passing for a file that cannot be parsed.
        read(*root);
    }
}

std::vector<std::string> AssetLibrary::ContentFilesToParse() const {
    std::map<std::string, bool, std::less<>> isParsedByExtension;
    std::vector<std::string> files = Files();
    std::erase_if(files, [&](const std::string& file) {
        const std::string_view extension = ContentFiles::ExtensionOf(file);
        // The answer depends on the extension alone and may cost the creation of an object, so it
        // is worked out once for each extension.
        auto [known, isNew] = isParsedByExtension.try_emplace(std::string(extension));
        if (isNew) {
            const TypeInfo* type = _types.FindByExtension(extension);
            // A registered type is parsed unless it is raw. With no registered type, only ".asset"
            // is parsed, since such a file can name its type inside.
            known->second =
                IsTree(file) || (type ? !dynamic_cast<RawAsset*>(type->Create().get()) : extension == ".asset");
        }
        return !known->second;
    });
    return files;
}

void AssetLibrary::ReleaseUnused() {
    // The keys are addresses of parsed nodes. They have to go together with the nodes, or a node
    // parsed later at the same address would be given a stranger's asset.
    _inline.clear();
    _files->ForgetParsed();
}

void AssetLibrary::CompleteRequests() {
    // The list is emptied before the first call, so a callback that asks for another load queues
    // it for the next round and does not disturb this loop.
    for (const auto& request : std::exchange(_requests, {})) Log::Guard(request);
}

Object* AssetLibrary::Load(std::string_view path, const RefTarget& target) {
    std::vector<std::string> files = _files->OfResource(path);
    // Where an interface could come from either, "Docks.template" is now tried before
    // "Docks.asset", although the files arrive sorted by name.
    std::ranges::stable_partition(files, IsTree);
    for (const std::string& file : files) {
        if (IsTree(file) && target.Family != RefTarget::Kind::Asset) {
            // A file that gives no match is passed over for the next, whereas one with bad content
            // throws and ends the search.
            if (Object* found = PickTarget(static_cast<Template&>(LoadFile(file)).Root(), target)) return found;
        } else if (!IsTree(file) &&
                   (target.Family == RefTarget::Kind::Asset || target.Family == RefTarget::Kind::Interface)) {
            if (Asset& asset = LoadFile(file); target.Cast(asset)) return &asset;
        }
    }
    return nullptr;
}

Asset& AssetLibrary::Create(const TypeInfo& type, std::string name) {
    std::unique_ptr<Described> created = type.Create();
    // Tested while `created` still owns the object, so that one of the wrong type is destroyed as
    // the exception leaves.
    if (!dynamic_cast<Asset*>(created.get())) throw std::logic_error(fmt::format("{} is not an asset", type.Name));
    return Keep(std::unique_ptr<Asset>(static_cast<Asset*>(created.release())), std::move(name));
}

Asset& AssetLibrary::Keep(std::unique_ptr<Asset> asset, std::string name) {
    asset->_name = std::move(name);
    // References to the asset stay good when the vector grows, because only the pointers move.
    return *_assets.emplace_back(std::move(asset));
}

Asset& AssetLibrary::ReadFile(const std::string& file) {
    const std::string name(ContentFiles::WithoutExtension(ContentFiles::NameOf(file)));
    // An asset is listed before its fields are read, so that files can refer to each other.
    const auto list = [&](Asset& asset) {
        if (file.starts_with(ResourcesFolder)) {
            // "Resources/Levels/Docks3.template" becomes "Levels/Docks3".
            asset._resourcePath = ContentFiles::WithoutExtension(file).substr(ResourcesFolder.size());
        }
        _loaded[file] = &asset;
    };
    ContentReader reader(*this);

    if (IsTree(file)) {
        auto& tree = static_cast<Template&>(Keep(std::make_unique<Template>(), name));
        // Set before the template is listed, because a reference that leads back here while the
        // fields are read asks for this flag.
        tree.IsAbstract = IsAbstract({_files->Parse(file), reader, ""});
        TreeBuilder builder(*this, tree);
        builder.BuildObjects(file);
        // Listed between the two steps: whoever finds the template asks for its `Root()`, so the
        // objects must exist, while their fields may refer back to it.
        list(tree);
        std::vector<PendingCheck> checks = builder.ReadFields();
        // An abstract template is only stood on, so its own checks are dropped.
        if (!tree.IsAbstract) std::ranges::move(checks, back_inserter(_batch->Checks));
        return tree;
    }

    const ContentLocation start{std::make_shared<std::string>(file)};
    const TypeInfo* type = _types.FindByExtension(ContentFiles::ExtensionOf(file));
    if (!type && !file.ends_with(".asset")) throw ContentError(start, "", "not a kind of file that the game knows");
    // An object is made and thrown away just to learn whether the type is raw.
    if (type && dynamic_cast<RawAsset*>(type->Create().get())) {
        auto& raw = static_cast<RawAsset&>(Create(*type, name));
        try {
            raw.ReadFile(_files->Read(file));
        } catch (const InvalidField& invalid) {
            throw ContentError(start, invalid.Field, invalid.what());
        } catch (const InvalidLine& invalid) {
            throw ContentError({start.File, invalid.Line}, "", invalid.what());
        }
        // Can wait until after the read, since `ReadFile` gets nothing but bytes and has no
        // references to follow.
        list(raw);
        return raw;
    }

    const ContentValue content(_files->Parse(file), reader, "");
    // The bases come before the asset is created, because one of them may be what names its type.
    const std::vector<ContentValue> layers = WithBases(content, type);
    Asset& asset = Create(AssetTypeOf(layers, type), name);
    list(asset);
    ReadAsset(asset, layers);
    return asset;
}

Asset& AssetLibrary::ReadInline(const ContentValue& value, const RefTarget& target) {
    // Every template that stands on this one shares what it spells out.
    Ref<Asset>& asset = _inline[&value.Node()];
    if (!asset) {
        ContentReader reader(*this);
        const TypeInfo* fallback = _types.Find(target.Name);
        // Uses a reader of its own and not the context of `value`: the result is shared by all
        // that reach this node, so it must not depend on who came first.
        const std::vector<ContentValue> layers = WithBases({value.Node(), reader, value.Path()}, fallback);
        const std::string name(ContentFiles::WithoutExtension(ContentFiles::NameOf(*value.Node().Location.File)));
        asset = &Create(AssetTypeOf(layers, fallback), name);
        ReadAsset(*asset, layers);
    }
    // Tested on each call, also for an asset made earlier, as another field may expect another
    // type. A raw asset comes from a file's bytes and cannot be spelt out.
    if (!target.Cast(*asset) || asset.As<RawAsset>())
        value.Refuse(fmt::format("expected the path of a {}", target.Name));
    return *asset;
}

std::vector<ContentValue> AssetLibrary::WithBases(const ContentValue& content, const TypeInfo* type) {
    ContentReader reader(*this);
    std::vector<ContentValue> layers{content};
    // Each base goes in front and is then asked for its own. If C stands on B and B on A, the
    // layers grow from C to B, C and then A, B, C.
    while (const std::optional<ContentValue> base = layers.front().Find("base")) {
        const std::vector<std::string> files = reader.FilesOf(*base);
        const auto file = std::ranges::find_if(files, [&](const std::string& candidate) {
            return candidate.ends_with(".asset") ||
                   (type && _types.FindByExtension(ContentFiles::ExtensionOf(candidate)) == type);
        });
        if (file == files.end()) base->Refuse(fmt::format("\"{}\" is an asset of another kind", base->Text()));

        const ContentNode& node = _files->Parse(*file);
        // `Parse` gives the same node for the same file, so comparing addresses finds a circle,
        // which would otherwise keep this loop going for ever.
        if (std::ranges::any_of(layers, [&](const ContentValue& layer) { return &layer.Node() == &node; })) {
            base->Refuse(fmt::format("\"{}\" stands on itself", base->Text()));
        }
        layers.emplace(layers.begin(), node, content.Context(), "");
    }
    return layers;
}

// The last layer that names a type wins, so an asset's own type goes before that of its base.
// `fallback` serves when none names one, and may be null.
const TypeInfo& AssetLibrary::AssetTypeOf(const std::vector<ContentValue>& layers, const TypeInfo* fallback) const {
    const TypeInfo* type = fallback;
    for (const ContentValue& layer : layers) {
        const std::optional<ContentValue> name = layer.Find("type");
        if (!name) continue;
        type = &_types.Named(*name);
        if (!dynamic_cast<Asset*>(type->Create().get())) name->Refuse(fmt::format("{} is not an asset", type->Name));
    }
    if (!type) layers.back().Refuse("needs a type");
    return *type;
}

// Needs an open batch, to which it hands the check.
void AssetLibrary::ReadAsset(Asset& asset, const std::vector<ContentValue>& layers) {
    PendingCheck check{&asset, layers.back().Path()};
    for (const ContentValue& layer : layers) {
        ReadFields(asset, layer, true);
        // Kept in the order of reading, so that a fault can be traced to the last layer that wrote
        // the field.
        check.Sources.push_back(&layer.Node());
    }
    // Only the asset's own flag counts: one that stands on an abstract base is still checked.
    if (!IsAbstract(layers.back())) _batch->Checks.push_back(std::move(check));
}

void AssetLibrary::ReadProjectSettings() {
    ContentReader reader(*this);
    const ContentValue content(_files->Parse("project.yaml"), reader, "");
    const auto project = content.As<ProjectFile>();
    // `Find` has a result here: the default is a single layer, so too long a list must have been
    // written.
    if (project.Layers.size() > LayerTable::MaxLayers) content.Find("layers")->Refuse("at most 32 layers");
    // Assigned before the palette is read, since colour names are looked up in `_settings` and a
    // later assignment would wipe the palette.
    _settings = {LayerTable(project.Layers), project.FixedStep, project.MaxFrameDelta, project.TargetFrameRate};

    if (!_files->Has("palette.yaml")) return;
    // One by one, so that a colour can be given by the name of an earlier one.
    for (const ContentValue& entry : ContentValue(_files->Parse("palette.yaml"), reader, "").Entries()) {
        const auto color = entry.As<Color>();
        _settings.Palette[entry.Key()] = color;
    }
}

}  // namespace knockabout
