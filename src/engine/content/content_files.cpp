/*
 * Lists the assets folder once, then reads and parses files from that list and keeps each result
 * in `_parsed`. Worker threads may parse ahead; they share `Ahead` with the asking thread under
 * its mutex, and a file goes to whichever side claims it first. Only the asking thread touches
 * `_parsed`. The workers read `_files` without a lock, so it may change only after
 * `StopParsingAhead` has joined them.
 */
#include "engine/content/content_files.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <set>
#include <system_error>
#include <thread>

#include <fmt/format.h>

#include "engine/core/regular_file.h"

namespace knockabout {

/// What the threads that parse ahead share with the one that asks.
struct ContentFiles::Ahead {
    // Once ready, it holds either `Root` or `Error`.
    struct Outcome {
        bool IsReady = false;
        std::optional<ContentNode> Root;
        std::exception_ptr Error;
    };

    // Guards `Next`, `Outcomes` and `Taken`. `Files` needs no guard, as it is filled before the
    // first thread starts and then left alone.
    std::mutex Mutex;
    std::condition_variable Ready;
    std::vector<std::string> Files;
    // The first file that no worker has looked at; moving it to the end of `Files` is how the
    // workers are stopped.
    std::size_t Next = 0;
    /// Those that a thread has begun. The asking thread parses any other itself, and lists it in `Taken`.
    std::map<std::string, Outcome, std::less<>> Outcomes;
    std::set<std::string, std::less<>> Taken;
    std::vector<std::thread> Threads;
};

ContentFiles::ContentFiles(std::filesystem::path folder) : _folder(std::move(folder)) {
    namespace fs = std::filesystem;
    // The empty part adds the closing slash: for "game/assets" the length is 12, which cuts
    // "game/assets/project.yaml" to "project.yaml".
    const std::size_t prefixLength = (_folder / "").generic_string().size();
    const auto refuse = [&](const fs::path& path, const std::error_code& error) {
        const std::string file = path.generic_string().substr(std::min(prefixLength, path.generic_string().size()));
        if (error == std::errc::too_many_symbolic_link_levels) {
            throw ContentError(fmt::format("{}: is a link that leads round in a circle", file));
        }
        throw ContentError(fmt::format("{}: cannot be read: {}", file, error.message()));
    };
    std::error_code error;
    fs::recursive_directory_iterator entry(_folder, error);
    // What is not a folder has no project.yaml, which says so below.
    for (const fs::recursive_directory_iterator end; !error && entry != end;) {
        const fs::path path = entry->path();
        const bool isFile = entry->is_regular_file(error);
        // A link that leads nowhere is passed over like any other file that is not content.
        if (error && error != std::errc::no_such_file_or_directory) refuse(path, error);
        // No text means that the file is on the disk and is read when asked for.
        if (isFile) _files.emplace(path.generic_string().substr(prefixLength), std::nullopt);
        // This is where a folder that cannot be opened is found.
        entry.increment(error);
        if (error) refuse(path, error);
    }
    if (!Has("project.yaml")) {
        throw ContentError(fmt::format("The game's assets are not in {}: it has no project.yaml", _folder.string()));
    }
}

ContentFiles::~ContentFiles() {
    StopParsingAhead();
}

void ContentFiles::Add(const std::string& file, std::string text) {
    // Comes first, because the workers read `_files`. What was parsed of the old text is then
    // dropped, so references that `Parse` gave for this file end here.
    StopParsingAhead();
    if (_ahead) _ahead->Outcomes.erase(file);
    _parsed.erase(file);
    _files[file] = std::move(text);
}

std::vector<std::string> ContentFiles::All() const {
    std::vector<std::string> all;
    all.reserve(_files.size());
    for (const auto& [file, text] : _files) all.push_back(file);
    return all;
}

std::vector<std::string> ContentFiles::OfResource(std::string_view path) const {
    const std::string prefix = fmt::format("Resources/{}.", path);
    std::vector<std::string> found;
    for (auto file = _files.lower_bound(prefix); file != _files.end() && file->first.starts_with(prefix); ++file) {
        // The prefix for "Docks" also fits "Resources/Docks.old.template". Without extension that
        // has 19 characters, not the 15 that go with a prefix of 16, so it is left out.
        if (WithoutExtension(file->first).size() + 1 == prefix.size()) found.push_back(file->first);
    }
    return found;
}

std::string ContentFiles::Read(const std::string& file) const {
    const auto listed = _files.find(file);
    if (listed == _files.end()) throw ContentError(fmt::format("{}: no such file in the assets", file));
    // Added text goes before a file of the same path on the disk.
    if (listed->second) return *listed->second;

    try {
        return RegularFile(_folder / file, RegularFile::Access::Read).ReadAll(RegularFile::LargestGameFile);
    } catch (const FileError& failure) {
        throw ContentError(fmt::format("{}: cannot be read: {}", file, failure.Reason));
    }
}

const ContentNode& ContentFiles::Parse(const std::string& file) {
    const auto parsed = _parsed.find(file);
    if (parsed != _parsed.end()) return parsed->second;
    if (_ahead) {
        std::unique_lock lock(_ahead->Mutex);
        const auto outcome = _ahead->Outcomes.find(file);
        if (outcome != _ahead->Outcomes.end()) {
            // A worker has begun this file, so waiting is enough. The iterator stays valid while
            // workers add other entries to the map.
            _ahead->Ready.wait(lock, [&] { return outcome->second.IsReady; });
            Ahead::Outcome ready = std::move(outcome->second);
            // A failure is handed over once; if the file is asked for again, it is parsed afresh
            // on this thread.
            _ahead->Outcomes.erase(outcome);
            lock.unlock();
            if (ready.Error) std::rethrow_exception(ready.Error);
            return _parsed.emplace(file, std::move(*ready.Root)).first->second;
        }
        // Claimed under the same lock as the search above, so no worker can begin the file in
        // between.
        _ahead->Taken.insert(file);
    }
    // Runs without the lock, so the workers go on meanwhile. If parsing throws, nothing is stored.
    return _parsed.emplace(file, ParseFile(file)).first->second;
}

// Also runs on the workers, so it may only use what stays unchanged while they run.
ContentNode ContentFiles::ParseFile(const std::string& file) const {
    ContentNode root = ParseContent(Read(file), file);
    // Nothing in the game is made of nothing: an empty file is one that was cut short or never written.
    if (root.Form == ContentNode::Kind::Null) throw ContentError(root.Location, "", "is empty");
    return root;
}

void ContentFiles::ForgetParsed() {
    // Joined before `_ahead` goes, since destroying a thread that is still joinable ends the
    // program. Without `_ahead`, `ParseAhead` can begin anew.
    StopParsingAhead();
    _ahead.reset();
    _parsed.clear();
}

void ContentFiles::ParseAhead(std::vector<std::string> files, int threads) {
    // A second call does nothing until `ForgetParsed`.
    if (_ahead) return;
    std::erase_if(files, [&](const std::string& file) { return _parsed.contains(file); });
    _ahead = std::make_unique<Ahead>();
    _ahead->Files = std::move(files);
    for (int i = 0; i < threads; ++i) {
        // Short of threads, the game's own parses the rest.
        try {
            _ahead->Threads.emplace_back([this, &ahead = *_ahead] {
                std::unique_lock lock(ahead.Mutex);
                while (ahead.Next < ahead.Files.size()) {
                    const std::string& file = ahead.Files[ahead.Next++];
                    bool isOurs = false;
                    try {
                        // The empty entry marks the file as begun, for the other workers and for
                        // `Parse`. A file listed twice fails here the second time and is skipped.
                        isOurs = !ahead.Taken.contains(file) && ahead.Outcomes.try_emplace(file).second;
                    } catch (const std::bad_alloc&) {
                        // Short of memory: the game's thread parses what no one has begun.
                        return;
                    }
                    if (!isOurs) continue;
                    // Parsing is the long part; under the lock the threads would take turns.
                    lock.unlock();
                    Ahead::Outcome outcome{.IsReady = true};
                    try {
                        outcome.Root = ParseFile(file);
                    } catch (...) {
                        // Kept for the thread that asks for the file; an exception that left this
                        // function would end the program.
                        outcome.Error = std::current_exception();
                    }
                    lock.lock();
                    ahead.Outcomes[file] = std::move(outcome);
                    ahead.Ready.notify_all();
                }
            });
        } catch (const std::system_error&) {
            break;
        }
    }
}

void ContentFiles::StopParsingAhead() {
    if (!_ahead) return;
    {
        const std::lock_guard lock(_ahead->Mutex);
        // Each worker finishes the file it is at and then finds none left. The lock must be
        // released before the joins, because a worker needs it to store its outcome.
        _ahead->Next = _ahead->Files.size();
    }
    for (std::thread& thread : _ahead->Threads) thread.join();
    // Lets a second stop pass without joining again, while `_ahead` keeps the finished outcomes
    // for `Parse`.
    _ahead->Threads.clear();
}

std::string_view ContentFiles::ExtensionOf(std::string_view file) {
    const std::string_view name = NameOf(file);
    // Without a dot, `rfind` gives the largest value, which is cut to the length and leaves an
    // empty extension. "Docks.old.template" gives ".template".
    return name.substr(std::min(name.rfind('.'), name.size()));
}

std::string_view ContentFiles::WithoutExtension(std::string_view file) {
    return file.substr(0, file.size() - ExtensionOf(file).size());
}

}  // namespace knockabout
