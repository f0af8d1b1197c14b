#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/core/singletons/scene_singleton.h"

namespace knockabout {

/// Fetches text by address, each address at most once in a run.
class RemoteManager final : public SceneSingleton<RemoteManager> {
public:
    using TextCallback = std::function<void(const std::string&)>;

    /// The text is empty when the request failed, which is remembered, or there is no network, which is not.
    void GetRemoteInfo(const std::string& uri, TextCallback callback);

private:
    Routine Download(std::string uri);

    std::map<std::string, std::string> _downloadedUris;
    std::map<std::string, std::vector<TextCallback>> _requestUris;
};

}  // namespace knockabout
