/*
 * Serves a text from memory if it was fetched before, and otherwise downloads it once for all who
 * ask meanwhile.
 */
#include "services/remote/remote_manager.h"

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/http_client.h"
#include "framework/core/time/delay_manager.h"

namespace knockabout {

void RemoteManager::GetRemoteInfo(const std::string& uri, TextCallback callback) {
    if (const auto known = _downloadedUris.find(uri); known != _downloadedUris.end()) {
        return Invoke(callback, known->second);
    }
    if (uri.empty() || !App().GetDevice().IsNetworkReachable()) return Invoke(callback, "");

    std::vector<TextCallback>& waiting = _requestUris[uri];
    waiting.push_back(std::move(callback));
    // Only the first caller starts a download; later ones for the same address just join the list.
    if (waiting.size() == 1) DelayManager::Instance().ExecuteRoutine(Download(uri));
}

// The address is taken by value, since the routine outlives the call that started it.
Routine RemoteManager::Download(std::string uri) {
    HttpRequest request = App().Http().Get(uri);
    while (!request.Poll()) co_await NextFrame();
    // The address stays out of the log: it may carry a key.
    if (!request.Error().empty()) Log::Warning("A remote text could not be fetched: {}", request.Error());

    // Stored before the callbacks run, so that one asking for the same address again is answered
    // at once.
    _downloadedUris[uri] = request.Text();
    const auto waiting = _requestUris.extract(uri);
    for (const TextCallback& callback : waiting.mapped()) Log::Guard([&] { Invoke(callback, request.Text()); });
}

}  // namespace knockabout
