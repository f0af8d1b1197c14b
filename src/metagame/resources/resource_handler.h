#pragma once

#include "framework/core/singletons/data_saver_base.h"

namespace knockabout {

/// Where rewards of one kind end up. `Data` says what is given: an amount, a skin.
template <class Data>
class IResourceStore {
public:
    virtual ~IResourceStore() = default;

    virtual void AddResource(Data addData) = 0;
    virtual void RemoveResource(Data removeData) = 0;
};

template <class T>
class ResourceSingleton : public DataSaverBase<T> {};

/// Makes a singleton `T` of a store (a `Wallet`, a `SkinInventory`), which holds the fields and does all the work.
template <class T, class Store>
class ResourceHandler : public ResourceSingleton<T>, public Store {
public:
    using Store::Describe;

    void LoadData() override { Store::Load(); }
    /// A store writes every change at once, so a pause finds nothing left to save.
    void SaveData() override {}
};

}  // namespace knockabout
