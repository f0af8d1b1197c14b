#include "engine/storage/save_vfs.h"

#include <cerrno>
#include <stdexcept>
#include <string_view>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/save_faults.h"

namespace knockabout {
namespace {

constexpr const char* Name = "knockabout-saves";
/// What changes the game's files; temporary files are SQLite's own business.
constexpr int CountedFiles =
    SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL;

sqlite3_vfs* systemVfs = nullptr;
using OpenCall = int (*)(const char*, int, int);
OpenCall systemOpen = nullptr;

/// The system's file follows this one in the same allocation.
struct File {
    sqlite3_file Base;
    bool IsCounted;

    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File& Of(sqlite3_file* file) {
    return *reinterpret_cast<File*>(file);
}

sqlite3_file* Real(sqlite3_file* file) {
    return Of(file).Real();
}

void Count(sqlite3_file* file) {
    if (Of(file).IsCounted) SaveFaults::CountWrite();
}

int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}

int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), data, amount, offset);
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    Count(file);
    return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    Count(file);
    return Real(file)->pMethods->xTruncate(Real(file), size);
}

int Sync(sqlite3_file* file, int flags) {
    Count(file);
    SaveFaults::WaitForSync();
    return Real(file)->pMethods->xSync(Real(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}

int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}

int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* isReserved) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), isReserved);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}

int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}

int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}

int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** memory) {
    return Real(file)->pMethods->xFetch(Real(file), offset, amount, memory);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* memory) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, memory);
}

const sqlite3_io_methods Methods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

/// The devices that SQLite opens for itself, whatever the game's files are: its randomness for the journals' nonces and
/// names, and what it puts in the place of a closed standard stream, so that no save is written to one.
bool IsSqlitesOwnDevice(std::string_view path) {
    return path == "/dev/urandom" || path == "/dev/null";
}

/// Every one of the game's files that SQLite opens, the saves, their journals, their logs and the records that name
/// them: a pipe would wait at the open or at the first read, and a device would never end. It is the descriptor that
/// is looked at, so nothing can be swapped in after the look.
int OpenWithoutWaiting(const char* path, int flags, int mode) {
    if (IsSqlitesOwnDevice(path)) return systemOpen(path, flags, mode);
    const int descriptor = systemOpen(path, flags | O_NONBLOCK | O_NOCTTY, mode);
    if (descriptor < 0) return descriptor;
    struct stat status {};
    // SQLite opens the folder too, to sync it once it has made a journal there.
    if (fstat(descriptor, &status) == 0 && (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode))) {
        if (!(flags & O_NONBLOCK)) fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
        return descriptor;
    }
    close(descriptor);
    errno = EINVAL;
    return -1;
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    file->pMethods = nullptr;
    File& wrapper = Of(file);
    wrapper.IsCounted = (flags & CountedFiles) != 0;
    const int result = systemVfs->xOpen(systemVfs, name, wrapper.Real(), flags, outFlags);
    // SQLite closes a file that it failed to open only when it has methods.
    if (wrapper.Real()->pMethods) file->pMethods = &Methods;
    return result;
}

int Delete(sqlite3_vfs*, const char* name, int syncFolder) {
    SaveFaults::CountWrite();
    return systemVfs->xDelete(systemVfs, name, syncFolder);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return systemVfs->xAccess(systemVfs, name, flags, result);
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* output) {
    return systemVfs->xFullPathname(systemVfs, name, size, output);
}

void* DlOpen(sqlite3_vfs*, const char* name) {
    return systemVfs->xDlOpen(systemVfs, name);
}

void DlError(sqlite3_vfs*, int size, char* message) {
    systemVfs->xDlError(systemVfs, size, message);
}

void (*DlSym(sqlite3_vfs*, void* library, const char* symbol))() {
    return systemVfs->xDlSym(systemVfs, library, symbol);
}

void DlClose(sqlite3_vfs*, void* library) {
    systemVfs->xDlClose(systemVfs, library);
}

int Randomness(sqlite3_vfs*, int size, char* output) {
    return systemVfs->xRandomness(systemVfs, size, output);
}

int Sleep(sqlite3_vfs*, int microseconds) {
    return systemVfs->xSleep(systemVfs, microseconds);
}

int CurrentTime(sqlite3_vfs*, double* now) {
    return systemVfs->xCurrentTime(systemVfs, now);
}

int GetLastError(sqlite3_vfs*, int size, char* message) {
    return systemVfs->xGetLastError(systemVfs, size, message);
}

int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) {
    return systemVfs->xCurrentTimeInt64(systemVfs, now);
}

sqlite3_vfs* Register() {
    systemVfs = sqlite3_vfs_find(nullptr);
    // The system's file layers all open through this call, the one without locks that a read-only save takes too.
    systemOpen = reinterpret_cast<OpenCall>(systemVfs->xGetSystemCall(systemVfs, "open"));
    if (!systemOpen ||
        systemVfs->xSetSystemCall(systemVfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(&OpenWithoutWaiting))) {
        throw std::runtime_error("SQLite's file layer can't be told how to open files");
    }
    static sqlite3_vfs vfs = {
        2,
        static_cast<int>(sizeof(File)) + systemVfs->szOsFile,
        systemVfs->mxPathname,
        nullptr,
        Name,
        nullptr,
        Open,
        Delete,
        Access,
        FullPathname,
        DlOpen,
        DlError,
        DlSym,
        DlClose,
        Randomness,
        Sleep,
        CurrentTime,
        GetLastError,
        CurrentTimeInt64,
    };
    sqlite3_vfs_register(&vfs, 0);
    return &vfs;
}

}  // namespace

const char* SaveVfs() {
    static const sqlite3_vfs* const registered = Register();
    return registered->zName;
}

}  // namespace knockabout
