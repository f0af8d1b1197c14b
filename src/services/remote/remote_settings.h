#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/content/asset.h"
#include "engine/fields/fields.h"
#include "engine/text/json_record.h"
#include "services/remote/remote_manager.h"

namespace knockabout {

/// Where a record of type `T` is fetched from, and what stands in for it when it can't be.
template <class T>
class RemoteSettingsBase : public Asset {
public:
    static void Describe(Fields<RemoteSettingsBase>& fields) {
        fields.Add("uri", &RemoteSettingsBase::_uri);
        fields.Add("defaultValue", &RemoteSettingsBase::_defaultValue);
    }

    const std::string& Uri() const { return _uri; }
    const T& DefaultValue() const { return _defaultValue; }

private:
    std::string _uri;
    T _defaultValue{};
};

namespace RemoteUtils {

/// Calls back with the fetched record, or with the default one when the reply is anything else.
template <class T>
void GetRemoteInfo(const RemoteSettingsBase<T>& settings,
                   std::type_identity_t<std::function<void(const T&)>> callback) {
    RemoteManager::Instance().GetRemoteInfo(
        settings.Uri(), [fallback = settings.DefaultValue(), callback = std::move(callback)](const std::string& text) {
            Invoke(callback, FromJson<T>(Json::Parse(text).value_or(Json())).value_or(fallback));
        });
}

}  // namespace RemoteUtils

}  // namespace knockabout
