#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/ref.h"
#include "engine/fields/described.h"

namespace knockabout {

/// Content that exists once and is shared by everything that refers to it: settings, meshes, clips, sounds. The
/// library owns it. It is read from a YAML file of its own, or spelt out in place of a reference.
class Asset : public Described {
public:
    /// The file's name without folder and extension; for one spelt out in place, the name of the file it stands in.
    const std::string& Name() const { return _name; }
    /// Its path under Resources, without extension; empty for one without a file of its own.
    const std::string& ResourcePath() const { return _resourcePath; }

private:
    friend class AssetLibrary;

    std::string _name;
    std::string _resourcePath;
};

/// What a raw asset throws for a fault on one line of its file; the library adds the file.
struct InvalidLine : std::runtime_error {
    InvalidLine(int line, const std::string& problem) : std::runtime_error(problem), Line(line) {}
    int Line;
};

/// An asset whose file is not YAML. Its type is registered with the file's extension.
class RawAsset : public Asset {
public:
    /// Takes the file's bytes; `RefuseField("", ...)` or an `InvalidLine` refuses them.
    virtual void ReadFile(std::string bytes) = 0;
};

/// A text file, as it is. Anything but UTF-8 text, such as a picture saved under the wrong name, is refused.
class TextAsset final : public RawAsset {
public:
    const std::string& Text() const { return _text; }
    void ReadFile(std::string bytes) override;

private:
    std::string _text;
};

}  // namespace knockabout
