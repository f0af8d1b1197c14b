#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fields/content_node.h"

namespace knockabout {

/// The files of the assets folder, by their path in it. Only what was listed at the start can be read, so no path
/// in a content file can lead outside.
class ContentFiles {
public:
    explicit ContentFiles(std::filesystem::path folder);
    ~ContentFiles();

    void Add(const std::string& file, std::string text);
    bool Has(std::string_view file) const { return _files.contains(file); }
    std::vector<std::string> All() const;
    /// The files that a resource path can mean: those that differ only in their extension.
    std::vector<std::string> OfResource(std::string_view path) const;

    std::string Read(const std::string& file) const;
    /// Parsed once, and valid until `ForgetParsed`.
    const ContentNode& Parse(const std::string& file);
    void ForgetParsed();
    /// Parses these files on other threads, in this order, so that `Parse` finds them ready or waits for them. The
    /// outcome is the same as without: a file is parsed once, and one that cannot be fails when it is asked for.
    void ParseAhead(std::vector<std::string> files, int threads);

    static std::string_view NameOf(std::string_view file) { return file.substr(file.rfind('/') + 1); }
    static std::string_view ExtensionOf(std::string_view file);
    static std::string_view WithoutExtension(std::string_view file);

private:
    struct Ahead;

    /// Whatever is parsed ahead stays ready; nothing more is begun.
    void StopParsingAhead();
    ContentNode ParseFile(const std::string& file) const;

    std::filesystem::path _folder;
    /// With its text for a file that is not on the disk.
    std::map<std::string, std::optional<std::string>, std::less<>> _files;
    std::map<std::string, ContentNode> _parsed;
    std::unique_ptr<Ahead> _ahead;
};

}  // namespace knockabout
