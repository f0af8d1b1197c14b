#include "engine/storage/save_store.h"

#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/device/date_time.h"
#include "engine/storage/preference_store.h"
#include "support/child_process.h"
#include "support/log_watch.h"
#include "support/temporary_folder.h"

namespace knockabout {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

enum class Rank { Rookie, Champion };

struct Fighter {
    std::string Name = "nobody";
    Rank Standing = Rank::Rookie;
    std::vector<float> Scores;

    void Serialize(JsonRecord& record) {
        record.Field("Name", Name);
        record.Field("Standing", Standing);
        record.Field("Scores", Scores);
    }
    bool operator==(const Fighter&) const = default;
};

/// While it lives, no file of this process can grow.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit nothing{0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit _limit{};
};

/// While it lives, a folder can be read but not written, even when the tests run as root.
class ReadOnlyDisk {
public:
    explicit ReadOnlyDisk(fs::path folder) : _folder(std::move(folder)) {
        Permit(static_cast<fs::perms>(0555));
        constexpr uid_t nobody = 65534;
        EXPECT_EQ(seteuid(_user == 0 ? nobody : _user), 0);
    }
    ~ReadOnlyDisk() {
        EXPECT_EQ(seteuid(_user), 0);
        Permit(static_cast<fs::perms>(0755));
    }

private:
    void Permit(fs::perms permissions) const {
        fs::permissions(_folder, permissions);
        for (const auto& entry : fs::recursive_directory_iterator(_folder)) fs::permissions(entry, permissions);
    }

    fs::path _folder;
    uid_t _user = geteuid();
};

class Saves : public testing::Test {
protected:
    /// Has another process save ever higher counts, and kills it somewhere after this many. Returns the last count
    /// that it is known to have saved.
    int KillWhileSaving(int saves) {
        int channel[2];
        EXPECT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        if (child == 0) {
            SaveStore store(folder.Path());
            for (int count = 1;; ++count) {
                store.Save("counts", std::vector<int>(1500, count));
                if (write(channel[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        close(channel[1]);
        int saved = 0;
        while (read(channel[0], &saved, sizeof saved) > 0) {
            if (saved == saves) kill(child, SIGKILL);
        }
        close(channel[0]);
        waitpid(child, nullptr, 0);
        return saved;
    }

    void ExpectOneMessageAndNoLoss(const std::function<std::shared_ptr<void>()>& breakDisk) {
        SaveStore(folder.Path()).Save("coins", 350);
        SaveStore(folder.Path()).File("Idle").Save("level", 2);
        for (const bool wasKilled : {false, true}) {
            const int count = wasKilled ? KillWhileSaving(3) : 0;
            {
                const auto trouble = breakDisk();
                SaveStore store(folder.Path());
                PreferenceStore preferences(folder.Path(), store);
                EXPECT_EQ(store.Load("coins", 0), 350);
                EXPECT_EQ(store.File("Idle").Load("level", 0), 2);
                EXPECT_GE(store.Load("counts", std::vector{0}).front(), count);

                store.Save("coins", 400);
                store.File("Daily").Save("day", 1);
                preferences.Save("streak", 1);
                EXPECT_EQ(store.Load("coins", 0), 400);
            }
            EXPECT_THAT(log.TakeMessages(), ElementsAre(HasSubstr("Can't save")));
            EXPECT_EQ(SaveStore(folder.Path()).Load("coins", 0), 350);
        }
    }

    TemporaryFolder folder;
    fs::path defaultFile = folder.Path() / "saves/Default.save";
    LogWatch log;
};

TEST_F(Saves, EveryKindOfValueIsThereAtTheNextStart) {
    const std::map<std::string, Fighter> fighters = {{"left", {"Ñandú \"1\"", Rank::Champion, {0.1f, -3}}},
                                                     {"right", {}}};
    const DateTime date = DateTime(2024, 2, 29, 23, 59, 58) + TimeSpan::FromSeconds(0.25);
    {
        SaveStore store(folder.Path());
        store.Save("coins", -7);
        store.Save("rated", true);
        store.Save("fighters", fighters);
        store.Save("dates", std::vector{date, DateTime()});
        store.File("СurrenciesData.es3").Save("coins", 9);
        PreferenceStore(folder.Path(), store).Save("coins", 11);
    }
    SaveStore store(folder.Path());
    EXPECT_EQ(store.Load("coins", 0), -7);
    EXPECT_TRUE(store.Load("rated", false));
    EXPECT_EQ((store.Load<std::map<std::string, Fighter>>("fighters")), fighters);
    EXPECT_THAT(store.Load<std::vector<DateTime>>("dates"), ElementsAre(date, DateTime()));
    EXPECT_EQ(store.File("СurrenciesData.es3").Load("coins", 0), 9);
    EXPECT_EQ(PreferenceStore(folder.Path(), store).Load("coins", 0), 11);
    EXPECT_THAT(log.TakeMessages(), IsEmpty());
}

TEST_F(Saves, AValueOfTheWrongTypeReadsAsTheDefault) {
    SaveStore store(folder.Path());
    store.Save("text", "12");
    store.Save("huge", std::int64_t{1} << 40);
    store.Save("record", std::map<std::string, int>{{"Name", 3}});
    store.Save("older", std::map<std::string, int>{{"Standing", 1}});

    EXPECT_EQ(store.Load("text", 5), 5);
    EXPECT_EQ(store.Load("text", DateTime()), DateTime());
    EXPECT_EQ(store.Load("huge", 5), 5);
    EXPECT_EQ(store.Load("huge", "none"), "none");
    EXPECT_EQ(store.Load("record", Fighter{"default"}).Name, "default");
    EXPECT_EQ(store.Load<Fighter>("older"), (Fighter{"nobody", Rank::Champion}));
}

TEST_F(Saves, AKilledProcessLeavesTheOldOrTheNewValue) {
    for (const int saves : {1, 7, 60, 350}) {
        const int saved = KillWhileSaving(saves);
        const auto counts = SaveStore(folder.Path()).Load<std::vector<int>>("counts");
        EXPECT_THAT(counts, testing::AnyOf(std::vector(1500, saved), std::vector(1500, saved + 1)));
    }
    EXPECT_THAT(log.TakeMessages(), IsEmpty());
}

TEST_F(Saves, ADamagedFileIsSetAsideAndTheGameStartsAfresh) {
    const std::pair<std::streamoff, const char*> damages[] = {{0, ".damaged"}, {4096, ".2.damaged"}};
    for (const auto& [offset, suffix] : damages) {
        SaveStore(folder.Path()).Save("coins", 350);
        std::fstream(defaultFile, std::ios::in | std::ios::out).seekp(offset) << std::string(40, 'x');
        const std::string damaged = ReadWholeFile(defaultFile);

        EXPECT_EQ(SaveStore(folder.Path()).Load("coins", 0), 0);
        SaveStore(folder.Path()).Save("coins", 1);
        EXPECT_EQ(SaveStore(folder.Path()).Load("coins", 0), 1);
        EXPECT_THAT(log.TakeMessages(), ElementsAre(HasSubstr("is damaged")));
        EXPECT_TRUE(ReadWholeFile(defaultFile.string() + suffix) == damaged);
    }
}

TEST_F(Saves, AFullDiskLosesNothingThatWasSaved) {
    ExpectOneMessageAndNoLoss([] { return std::make_shared<FullDisk>(); });
}

TEST_F(Saves, AReadOnlyDiskLosesNothingThatWasSaved) {
    ExpectOneMessageAndNoLoss([this] { return std::make_shared<ReadOnlyDisk>(folder.Path()); });
}

TEST_F(Saves, WhatTheDiskRefusedIsWrittenOnceThereIsRoom) {
    {
        SaveStore store(folder.Path());
        store.Save("coins", 1);
        {
            const FullDisk full;
            store.Save("coins", 2);
        }
        store.Save("wins", 3);
    }
    EXPECT_EQ(SaveStore(folder.Path()).Load("coins", 0), 2);
    EXPECT_THAT(log.TakeMessages(), ElementsAre(HasSubstr("Can't save")));
}

TEST_F(Saves, DeletingEverythingSparesWhatIsNotOurs) {
    SaveStore(folder.Path()).File("Unopened.es3").Save("day", 4);
    fs::copy(folder.Path() / "saves/Unopened.es3", folder.Path() / "saves/Old.damaged");
    std::ofstream(folder.Path() / "saves/Notes.es3") << "not a save";
    SaveStore store(folder.Path());
    store.Save("coins", 1);
    store.File("Open.es3").Save("level", 2);

    store.DeleteAllFiles();

    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.Path() / "saves")) left.push_back(entry.path().filename());
    EXPECT_THAT(left, testing::UnorderedElementsAre("Notes.es3", "Old.damaged"));
    EXPECT_FALSE(store.HasKey("coins") || store.File("Open.es3").HasKey("level"));
    store.Save("coins", 1);
    EXPECT_EQ(SaveStore(folder.Path()).Load("coins", 0), 1);
}

}  // namespace

}  // namespace knockabout
