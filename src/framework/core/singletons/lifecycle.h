#pragma once

namespace knockabout {

/// Something that whoever made it sets up before using it.
class IInitable {
public:
    virtual ~IInitable() = default;
    virtual void Initialize() = 0;
};

/// Something that is also taken down by whoever made it. `Dispose` tolerates a second call.
class IFullInititable : public IInitable {
public:
    virtual void Dispose() = 0;
};

/// A manager with saved state.
class IDataSaver {
public:
    virtual ~IDataSaver() = default;
    virtual void SaveData() = 0;
    virtual void LoadData() = 0;
};

}  // namespace knockabout
