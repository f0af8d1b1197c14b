/*
 * Saves values through one SaveStore and looks at them through a later one on the same real
 * folder, so that what counts is what reached the disk. A store writes what it still holds when it
 * goes out of scope, which is why the tests put stores in blocks or use temporaries. Deaths,
 * memory shortage and process-wide limits happen in forked children, which leave with _exit, and
 * the parent then judges the folder and often the exit status. The troubles of a disk or a user
 * are objects that last as long as their block. Taking the log's messages empties it, so each
 * check covers what was told since the last one.
 */
#include "engine/storage/save_store.h"

#include <csignal>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/build_info.h"
#include "engine/device/date_time.h"
#include "engine/host/desktop_host.h"
#include "engine/storage/preference_store.h"
#include "engine/storage/save_faults.h"
#include "engine/storage/save_writer.h"
#include "support/child_process.h"
#include "support/full_disk.h"
#include "support/journal_header.h"
#include "support/log_watch.h"
#include "support/read_only_disk.h"
#include "support/temporary_folder.h"
#include "support/unprivileged_user.h"
#include "support/watchdog.h"

namespace knockabout {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace std::string_literals;

enum class Rank { Rookie, Champion };

// The initial values matter: a member that a save lacks keeps its value from here when no other
// default is given.
struct Fighter {
    std::string Name = "nobody";
    Rank Standing = Rank::Rookie;
    std::vector<float> Scores;

    // The one description of the record for saving and loading. The names are the keys in the
    // file, and the test of wrong types writes "Name" and "Standing" by hand, so a renamed key
    // must change there too.
    void Serialize(JsonRecord& record) {
        record.Field("Name", Name);
        record.Field("Standing", Standing);
        record.Field("Scores", Scores);
    }
    // Compares the floats exactly, so a score of 0.1f must come back from the file as the very
    // same float.
    bool operator==(const Fighter&) const = default;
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
                // All 1500 numbers are the same, so a value mixed from two saves would show as a
                // vector with unequal entries.
                store.Save("counts", std::vector<int>(1500, count));
                // The count is reported only after the flush. Reported earlier, it could name a
                // save that never reached the disk.
                store.Flush();
                if (write(channel[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        // The parent has to give up its copy of the writing end, or the read below would never see
        // the end of the pipe once the child is dead.
        close(channel[1]);
        int saved = 0;
        // Goes on after the kill until the pipe is empty, because the child may have reported more
        // by then. Asked for 3, it may return 5.
        while (read(channel[0], &saved, sizeof saved) > 0) {
            if (saved == saves) kill(child, SIGKILL);
        }
        close(channel[0]);
        // Once this returns the child is gone for good and no longer holds the files that the
        // caller opens next.
        waitpid(child, nullptr, 0);
        return saved;
    }

    // Runs the same saves on a broken disk twice, first after a clean end and then after a kill.
    // The pointer to void lets each caller pass its own kind of trouble, which ends when the last
    // pointer to it goes.
    void ExpectOneMessageAndNoLoss(const std::function<std::shared_ptr<void>()>& breakDisk) {
        SaveStore(folder.Path()).Save("coins", 350);
        SaveStore(folder.Path()).File("Idle").Save("level", 2);
        for (const bool wasKilled : {false, true}) {
            // In the first round nobody has saved "counts", so the default {0} is read below and
            // compared with 0.
            const int count = wasKilled ? KillWhileSaving(3) : 0;
            {
                // Comes before the stores so that it is destroyed after them: their last attempt
                // to write, on the way out, must meet the broken disk too.
                const auto trouble = breakDisk();
                SaveStore store(folder.Path());
                PreferenceStore preferences(folder.Path(), store);
                EXPECT_EQ(store.Load("coins", 0), 350);
                EXPECT_EQ(store.File("Idle").Load("level", 0), 2);
                EXPECT_GE(store.Load("counts", std::vector{0}).front(), count);

                // Three saves go to three places, the default file, a named file and the
                // preferences, yet only one message may come of them.
                store.Save("coins", 400);
                store.File("Daily").Save("day", 1);
                preferences.Save("streak", 1);
                // The running game sees its own 400 although the disk refused it. The next start,
                // below, finds the 350 that was there before.
                EXPECT_EQ(store.Load("coins", 0), 400);
            }
            EXPECT_THAT(log.TakeMessages(), ElementsAre(HasSubstr("Can't save")));
            EXPECT_EQ(SaveStore(folder.Path()).Load("coins", 0), 350);
        }
    }

    TemporaryFolder folder;
    // Built from the folder's path, so it must stay declared after the folder: members are
    // initialised in the order of their declaration.
    fs::path defaultFile = folder.Path() / "saves/Default.save";
    LogWatch log;
};

TEST_F(Saves, EveryKindOfValueIsThereAtTheNextStart) {
    // Covers quotes and letters beyond ASCII in a text, a fraction and a negative whole number as
    // floats, and a record left at its defaults.
    const std::map<std::string, Fighter> fighters = {{"left", {"Ñandú \"1\"", Rank::Champion, {0.1f, -3}}},
                                                     {"right", {}}};
    // A leap day with a quarter of a second on top, so that neither the calendar nor the fraction
    // may be lost on the way.
    const DateTime date = DateTime(2024, 2, 29, 23, 59, 58) + TimeSpan::FromSeconds(0.25);
    {
        SaveStore store(folder.Path());
        store.Save("coins", -7);
        store.Save("rated", true);
        store.Save("fighters", fighters);
        store.Save("dates", std::vector{date, DateTime()});
        // The first letter of this file name is a Cyrillic one. Typed with a Latin C it would name
        // another file.
        store.File("СurrenciesData.es3").Save("coins", 9);
        // The same key now holds -7 in the default file, 9 in the named file and 11 in the
        // preferences, and none may overwrite another.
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
    // 2 to the power of 40 is far beyond an int, so reading it as one must give the default and
    // not a truncated number. The shift needs the 64-bit operand, as an int can't be shifted that
    // far.
    store.Save("huge", std::int64_t{1} << 40);
    store.Save("record", std::map<std::string, int>{{"Name", 3}});
    store.Save("older", std::map<std::string, int>{{"Standing", 1}});

    EXPECT_EQ(store.Load("text", 5), 5);
    EXPECT_EQ(store.Load("text", DateTime()), DateTime());
    EXPECT_EQ(store.Load("huge", 5), 5);
    EXPECT_EQ(store.Load("huge", "none"), "none");
    // The saved Name is the number 3, which is no text, so the name of the default passed in
    // remains.
    EXPECT_EQ(store.Load("record", Fighter{"default"}).Name, "default");
    // Only Standing was saved, as 1, which is Champion. Name comes from the initial value in the
    // struct, so a save made before a member existed still loads.
    EXPECT_EQ(store.Load<Fighter>("older"), (Fighter{"nobody", Rank::Champion}));
}

TEST_F(Saves, AValueThatIsNotJsonIsToldOfAndSavedAnew) {
    {
        // Puts raw text into the file beneath the store, which would itself write only proper
        // JSON. The last character of "35O" is a letter, while "3" is a valid number.
        SaveWriter writer(defaultFile);
        writer.Stage(defaultFile, "coins", "35O");
        writer.Stage(defaultFile, "wins", "3");
        writer.Flush();
    }
    {
        SaveStore store(folder.Path());
        // Checked before anything is loaded: the store tells of the bad value when it opens the
        // file, naming both the key and the file.
        EXPECT_THAT(log.TakeMessages(), ElementsAre(AllOf(HasSubstr("coins"), HasSubstr("Default.save"))));
        // One bad value must not cost its neighbours in the same file.
        EXPECT_EQ(store.Load("wins", 0), 3);
        EXPECT_EQ(store.Load("coins", 0), 0);
        store.Save("coins", 350);
    }
    EXPECT_EQ(SaveStore(folder.Path()).Load("coins", 0), 350);
    EXPECT_THAT(log.TakeMessages(), IsEmpty());
}

TEST_F(Saves, AKilledProcessLeavesTheOldOrTheNewValue) {
    for (const int saves : {1, 7, 60, 350}) {
        const int saved = KillWhileSaving(saves);
        const auto counts = SaveStore(folder.Path()).Load<std::vector<int>>("counts");
        // The child may die after a flush but before it reports it. With 7 as the last count
        // reported, the file may hold 7 or 8, but no older count and no mixture.
        EXPECT_THAT(counts, testing::AnyOf(std::vector(1500, saved), std::vector(1500, saved + 1)));
    }
    EXPECT_THAT(log.TakeMessages(), IsEmpty());
}

TEST_F(Saves, ADamagedFileIsSetAsideAndTheGameStartsAfresh) {
    // Offset 0 spoils the start of the SQLite header, and 4096 lies well past that header, which
    // is 100 bytes long. The second round finds the name ".damaged" taken by the first, so its
    // file gets the next number.
    const std::pair<std::streamoff, const char*> damages[] = {{0, ".damaged"}, {4096, ".2.damaged"}};
    for (const auto& [offset, suffix] : damages) {
        SaveStore(folder.Path()).Save("coins", 350);
        // Opened for both reading and writing because writing alone would truncate the file,
        // leaving it empty but for the damage.
        std::fstream(defaultFile, std::ios::in | std::ios::out).seekp(offset) << std::string(40, 'x');
        const std::string damaged = ReadWholeFile(defaultFile);

        {
            const SaveStore store(folder.Path());
            EXPECT_EQ(store.Load("coins", 0), 0);
            EXPECT_THAT(store.SetAside(), ElementsAre(defaultFile.string() + suffix));
        }
        SaveStore(folder.Path()).Save("coins", 1);
        EXPECT_EQ(SaveStore(folder.Path()).Load("coins", 0), 1);
        EXPECT_THAT(log.TakeMessages(), ElementsAre(HasSubstr("is damaged")));
        // What was put aside must be the damaged file byte for byte, so that anything still in it
        // can be recovered.
        EXPECT_TRUE(ReadWholeFile(defaultFile.string() + suffix) == damaged);
    }
}

/// Whether anything in the folder was put aside.
bool HasSetAnythingAside(const fs::path& folder) {
    // Looks only at the last extension, so numbered names count as well: that of
    // "Default.save.2.damaged" is ".damaged".
    return std::ranges::any_of(fs::recursive_directory_iterator(folder),
                               [](const fs::directory_entry& entry) { return entry.path().extension() == ".damaged"; });
}

// A game once run by another user leaves saves that this one may not open. Nothing shows them damaged, so the game
// neither starts afresh on them nor puts them aside, and the next start that can read them finds everything.
TEST_F(Saves, ASaveThatMayNotBeOpenedIsLeftAsItIs) {
    {
        SaveStore store(folder.Path());
        store.Save("coins", 350);
        store.File("Idle").Save("level", 2);
    }
    // The two files differ in what is at stake. Without the default file the store refuses to
    // start, while an unreadable named file only reads as defaults.
    for (const char* file : {"Default.save", "Idle"}) {
        {
            // Everything else is open to anyone, so that only the file stands in the way.
            fs::permissions(folder.Path(), fs::perms::all);
            fs::permissions(folder.Path() / "saves", fs::perms::all);
            for (const auto& entry : fs::directory_iterator(folder.Path() / "saves")) {
                fs::permissions(entry, entry.path().filename() == file ? fs::perms::none : fs::perms::all);
            }
            // Root is not held back by file permissions, so the refusal can be seen only as a user
            // to whom they apply.
            const UnprivilegedUser unprivileged;
            // The suffix makes this a comparison of strings. Without it two pointers would be
            // compared.
            if (file == "Default.save"s) {
                try {
                    SaveStore store(folder.Path());
                    ADD_FAILURE() << "started on defaults";
                } catch (const SaveError& refusal) {
                    EXPECT_THAT(refusal.what(),
                                HasSubstr("Default.save: unable to open database file: Permission denied"));
                }
            } else {
                SaveStore store(folder.Path());
                EXPECT_EQ(store.Load("coins", 0), 350);
                EXPECT_EQ(store.File(file).Load("level", 0), 0);
                EXPECT_TRUE(store.HasUnreadable());
                // This 3 must not reach the file: the restart below still finds level 2. The coins
                // saved next to it belong to a readable file and do arrive, as the end of the test
                // shows.
                store.File(file).Save("level", 3);
                store.Save("coins", 400);
            }
        }
        // Opens the file again for the restart, which must find everything without any repair.
        fs::permissions(folder.Path() / "saves" / file, fs::perms::owner_read | fs::perms::owner_write);
        if (file == "Default.save"s) {
            EXPECT_THAT(log.TakeMessages(), IsEmpty());
        } else {
            EXPECT_THAT(log.TakeMessages(), ElementsAre(HasSubstr("Can't read")));
        }
        EXPECT_FALSE(HasSetAnythingAside(folder.Path())) << file;
        SaveStore restarted(folder.Path());
        EXPECT_EQ(restarted.File("Idle").Load("level", 0), 2) << file;
        EXPECT_FALSE(restarted.HasUnreadable());
    }
    EXPECT_EQ(SaveStore(folder.Path()).Load("coins", 0), 400);
}

// Short of memory the game ends, wherever it runs out, and puts nothing aside: that says nothing of the files.
TEST_F(Saves, RunningOutOfMemoryLosesNothing) {
    {
        SaveStore store(folder.Path());
        store.Save("coins", 350);
        store.File("Idle").Save("level", 2);
    }
    int plentiful = 0;
    // Each round lets one more allocation succeed, so the shortage moves through the start, the
    // loading and the saving. Three good endings in a row stop the search, and a shortage in
    // between sets the count back to 0.
    for (int allocations = 0; plentiful < 3; ++allocations) {
        ASSERT_LT(allocations, 5000) << "SQLite is never short";
        // A forked child has only the thread that called fork, so a lock held by any other thread
        // at that moment would stay locked in it for ever.
        const pid_t child = ForkWhenOthersSleep();
        if (child == 0) {
            SaveFaults::StarveMemoryAfter(allocations);
            try {
                SaveStore store(folder.Path());
                // Earlier children may have added to the coins, so any amount from 350 up is
                // right. Less means that the store began afresh.
                if (store.Load("coins", 0) < 350 || store.File("Idle").Load("level", 0) != 2) _exit(2);
                store.Save("coins", store.Load("coins", 0) + 1);
                store.Flush();
                // A shortage while writing appears as a failing store and not as an exception, so
                // it gets the same status as bad_alloc.
                _exit(store.IsFailing() ? 3 : 0);
            } catch (const std::bad_alloc&) {
                _exit(3);
            } catch (...) {
                _exit(4);
            }
        }
        int status = 0;
        waitpid(child, &status, 0);
        // The sanitizers end a crashed child with status 1.
        const int ending = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // Only success and an orderly shortage pass. A child ended by signal 11, for one, gives
        // 128 + 11 = 139 and counts as a crash.
        ASSERT_TRUE(ending == 0 || ending == 3)
            << "after " << allocations << " allocations: " << (ending == 2 ? "started afresh" : "crashed");
        plentiful = ending == 0 ? plentiful + 1 : 0;
        ASSERT_FALSE(HasSetAnythingAside(folder.Path())) << allocations;
    }
    // The search ended on three children that each flushed one coin more, so the amount must have
    // grown.
    EXPECT_GT(SaveStore(folder.Path()).Load("coins", 0), 350);
}

// Deleted while the game runs, with its folder or not, or swapped for an older copy, a save gets all that the game
// holds for it with the next write, so the next start shows what the player saw.
TEST_F(Saves, ASaveDeletedWhileTheGameRunsIsWrittenWhole) {
    // Kept outside the saves folder, which every round empties, but inside the data folder, which
    // the second trouble deletes. Each round therefore copies it anew before its trouble strikes.
    const fs::path older = folder.Path() / "older.save";
    const std::pair<const char*, std::function<void()>> troubles[] = {
        {"the file deleted", [&] { fs::remove(defaultFile); }},
        {"the data folder deleted", [&] { fs::remove_all(folder.Path()); }},
        {"an older copy put back", [&] { fs::rename(older, defaultFile); }},
    };
    for (const auto& [what, trouble] : troubles) {
        fs::remove_all(folder.Path() / "saves");
        {
            SaveStore store(folder.Path());
            store.Save("wins", 1);
            store.Flush();
            // Taken while "wins" is 1, so the copy put back later is a valid save that merely lags
            // behind.
            fs::copy_file(defaultFile, older, fs::copy_options::overwrite_existing);
            store.Save("wins", 2);
            store.File("Idle").Save("level", 5);
            store.Flush();
            // Everything is flushed by now, so the store has nothing waiting that would bring the
            // lost values back by chance.
            trouble();
            // The only save after the trouble, and it touches just the default file. Still the
            // level in "Idle" must return when the whole folder was deleted.
            store.Save("seconds", 30);
        }
        SaveStore restarted(folder.Path());
        EXPECT_EQ(restarted.Load("wins", 0), 2) << what;
        EXPECT_EQ(restarted.File("Idle").Load("level", 0), 5) << what;
        EXPECT_EQ(restarted.Load("seconds", 0), 30) << what;
    }
    EXPECT_THAT(log.TakeMessages(), IsEmpty());
}

// Started with a closed standard input, the game's first file would get its number, which SQLite fills with /dev/null
// before it opens the file again.
TEST_F(Saves, AGameStartedWithoutStandardInputSaves) {
    SaveStore(folder.Path()).Save("coins", 350);
    const pid_t child = ForkWhenOthersSleep();
    if (child == 0) {
        // The system gives a new file the lowest free descriptor, so from here on the next one
        // opened would become number 0.
        close(STDIN_FILENO);
        try {
            SaveStore store(folder.Path());
            store.Save("wins", 1);
            store.Flush();
            // Leaving by _exit runs no destructors, so the flush above is what puts "wins" on the
            // disk for the parent to find.
            _exit(store.Load("coins", 0) == 350 && !store.IsFailing() ? 0 : 1);
        } catch (...) {
            _exit(2);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(SaveStore(folder.Path()).Load("wins", 0), 1);
    EXPECT_FALSE(HasSetAnythingAside(folder.Path()));
}

TEST_F(Saves, AFullDiskLosesNothingThatWasSaved) {
    ExpectOneMessageAndNoLoss([] { return std::make_shared<FullDisk>(); });
}

TEST_F(Saves, AReadOnlyDiskLosesNothingThatWasSaved) {
    ExpectOneMessageAndNoLoss([this] { return std::make_shared<ReadOnlyDisk>(folder.Path()); });
}

TEST_F(Saves, WhatTheDiskRefusedIsWrittenOnceThereIsRoom) {
    SaveStore store(folder.Path());
    store.Save("coins", 1);
    store.Flush();
    {
        const FullDisk full;
        // Both this 2 and the later 4 are refused. Once there is room only the newest value
        // counts, and the two failed flushes share one message.
        store.Save("coins", 2);
        store.File("Idle").Save("level", 5);
        store.Flush();
        store.Save("coins", 4);
        store.Flush();
        EXPECT_TRUE(store.IsFailing());
    }
    // Nothing new is saved: the store tries again by itself.
    for (int wait = 0; wait < 100 && store.IsFailing(); ++wait) {
        // Waits at most 100 times 50 milliseconds, five seconds in all, for the store to recover.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        store.Commit();
    }
    EXPECT_FALSE(store.IsFailing());
    SaveStore restarted(folder.Path());
    EXPECT_EQ(restarted.Load("coins", 0), 4);
    EXPECT_EQ(restarted.File("Idle").Load("level", 0), 5);
    EXPECT_THAT(log.TakeMessages(), ElementsAre(HasSubstr("Can't save")));
}

TEST_F(Saves, AFrameOfSavesLandsWhole) {
    constexpr int Price = 10;
    const auto purchases = [this](SaveStore& store) { return store.Load("purchases", 0); };
    // The rule that ties the three places together: after 3 purchases the currency is 970 and both
    // counters are 3. The default of 1000 makes it hold for an empty folder too.
    const auto expectWhole = [&](int kill) {
        SaveStore store(folder.Path());
        const int bought = purchases(store);
        EXPECT_EQ(store.File("СurrenciesData.es3").Load("CURRENCY_MAIN", 1000), 1000 - bought * Price) << kill;
        EXPECT_EQ(PreferenceStore(folder.Path(), store).Load("purchases", 0), bought) << kill;
        return bought;
    };
    int bought = 0;
    // One purchase's commit takes a few dozen writes; a kill lands on each of them in turn.
    for (int kill = 1; kill <= 60; ++kill) {
        const pid_t child = fork();
        if (child == 0) {
            SaveStore store(folder.Path());
            PreferenceStore preferences(folder.Path(), store);
            // Counts from the writes already made, so opening the store uses up none of them and
            // the kill falls within the saving.
            SaveFaults::KillAtWrite(SaveFaults::WritesSoFar() + kill);
            // Has no end of its own. Only the kill stops it, and the parent insists that the child
            // died of just that signal.
            for (int next = purchases(store) + 1;; ++next) {
                store.File("СurrenciesData.es3").Save("CURRENCY_MAIN", 1000 - next * Price);
                store.Save("purchases", next);
                preferences.Save("purchases", next);
                // Marks the end of a frame: the three saves before it must reach the disk together
                // or not at all.
                store.Commit();
            }
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        const int now = expectWhole(kill);
        // A kill before the commit took hold leaves the count as it was, but a purchase once seen
        // on the disk may never vanish.
        EXPECT_GE(now, bought);
        bought = now;
    }
    // Without this the rounds would pass even if no purchase had ever been written.
    EXPECT_GT(bought, 0);
    EXPECT_THAT(log.TakeMessages(), IsEmpty());
}

TEST_F(Saves, AWriteKilledHalfWayIsUndoneEvenOnAFullDisk) {
    const auto counts = [this] { return SaveStore(folder.Path()).Load<std::vector<int>>("counts"); };
    for (int kill = 1; kill <= 30; ++kill) {
        const pid_t child = fork();
        if (child == 0) {
            SaveStore store(folder.Path());
            // Sets a known value before the kill is armed, so the file can hold only this one or
            // the next.
            store.Save("counts", std::vector(1500, kill));
            store.Flush();
            SaveFaults::KillAtWrite(SaveFaults::WritesSoFar() + kill);
            store.Save("counts", std::vector(1500, kill + 1));
            store.Flush();
            // Reached when saving takes fewer writes than the number chosen. The parent ignores
            // the status, because a finished save is as good an outcome as a killed one.
            _exit(0);
        }
        waitpid(child, nullptr, 0);
        std::vector<int> found;
        {
            // Undoing the half write needs room on the disk, so here it is undone in memory.
            const FullDisk full;
            found = counts();
            EXPECT_THAT(found, testing::AnyOf(std::vector(1500, kill), std::vector(1500, kill + 1))) << kill;
        }
        // With room again, the file must give the same answer as on the full disk. A different one
        // would mean that the undoing in memory and on disk disagree.
        EXPECT_EQ(counts(), found) << kill;
    }
    for (const std::string& message : log.TakeMessages()) EXPECT_THAT(message, HasSubstr("Can't save")) << message;
}

TEST_F(Saves, APipeInPlaceOfASaveIsSetAsideAndTheOtherFilesKept) {
    SaveStore(folder.Path()).File("Idle").Save("level", 2);
    fs::remove(defaultFile);
    ASSERT_EQ(mkfifo(defaultFile.c_str(), 0644), 0);
    {
        // Opening the pipe would wait for a writer for ever.
        const Watchdog watchdog;
        SaveStore store(folder.Path());
        EXPECT_EQ(store.File("Idle").Load("level", 0), 2);
        // Goes into a new default file that takes the place of the pipe, so saving works again
        // within the same run.
        store.Save("coins", 5);
        store.File("Idle").Save("level", 3);
        store.Flush();
        EXPECT_FALSE(store.IsFailing());
        EXPECT_THAT(store.SetAside(), ElementsAre(fs::path(defaultFile.string() + ".damaged")));
    }
    EXPECT_TRUE(fs::is_fifo(defaultFile.string() + ".damaged"));
    EXPECT_THAT(log.TakeMessages(), ElementsAre(HasSubstr("not a regular file")));
    SaveStore store(folder.Path());
    EXPECT_EQ(store.Load("coins", 0), 5);
    EXPECT_EQ(store.File("Idle").Load("level", 0), 3);
}

TEST_F(Saves, NothingBesideASaveStopsTheGameAndWhatCanBeReadIsKept) {
    const fs::path saves = defaultFile.parent_path();
    const std::string currencies = "СurrenciesData.es3";
    const auto write = [](const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    };
    // An assertion that fails here returns from the lambda alone, so the test itself goes on. This
    // name and the one above hide the system calls that the fixture uses.
    const auto pipe = [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); };
    struct Beside {
        const char* What;
        std::function<void(const fs::path& saves)> Make;
        /// The save that is set aside for it, if any.
        std::string Damaged;
        // False just for the emptied save. In the other cases the values are still read, even
        // where the file is set aside.
        bool IsDefaultKept = true;
    };
    // The names follow SQLite's own for files beside a database, so that it would take notice of
    // them. The header's numbers are pages, bytes in a sector and bytes in a page: 64 pages of
    // 4096 bytes claim 262,144 bytes, far more than the save has. A page of 1000 bytes is
    // impossible because the size must be a power of two.
    const Beside cases[] = {
        {"a journal of more pages than any disk holds",
         [&](const fs::path& in) { write(in / "Default.save-journal", JournalHeader(0xffffffff, 512, 65536)); },
         "Default.save"},
        {"a journal of the file longer than the file and the journal",
         [&](const fs::path& in) { write(in / "Default.save-journal", JournalHeader(64, 512, 4096)); }, "Default.save"},
        {"a journal of pages of no size",
         [&](const fs::path& in) { write(in / "Default.save-journal", JournalHeader(2, 512, 1000)); }, "Default.save"},
        {"a journal of sectors of no size",
         [&](const fs::path& in) { write(in / "Default.save-journal", JournalHeader(2, 0, 4096)); }, "Default.save"},
        {"a folder as the journal", [](const fs::path& in) { fs::create_directory(in / "Default.save-journal"); },
         "Default.save"},
        {"a pipe as the journal", [&](const fs::path& in) { pipe(in / "Default.save-journal"); }, "Default.save"},
        {"a pipe as a named file's journal", [&](const fs::path& in) { pipe(in / (currencies + "-journal")); },
         currencies},
        {"the journal a link to an endless device",
         [](const fs::path& in) { fs::create_symlink("/dev/zero", in / "Default.save-journal"); }, "Default.save"},
        {"the journal a link to a file",
         [&](const fs::path& in) {
             // The target is an ordinary empty file, so the link alone is enough to have the save
             // set aside.
             write(in / "Elsewhere", "");
             fs::create_symlink(in / "Elsewhere", in / "Default.save-journal");
         },
         "Default.save"},
        {"a pipe as the log", [&](const fs::path& in) { pipe(in / "Default.save-wal"); }, "Default.save"},
        {"a folder as the log's index", [](const fs::path& in) { fs::create_directory(in / "Default.save-shm"); },
         "Default.save"},
        {"a journal whose record of a write across files is a pipe",
         [&](const fs::path& in) {
             pipe(in / "Default.save-mj1234");
             write(in / "Default.save-journal", JournalHeader(2, 512, 4096, (in / "Default.save-mj1234").string()));
         },
         "Default.save"},
        {"a record naming a journal that leads to an endless device",
         [&](const fs::path& in) {
             // The record lists the journal's path with a zero byte at its end, which is why the
             // character is added by hand.
             write(in / "Default.save-mj12345678", (in / "Default.save-journal").string() + '\0');
             fs::create_symlink("/dev/zero", in / "Default.save-journal");
         },
         "Default.save"},
        {"a folder as a record", [](const fs::path& in) { fs::create_directory(in / "Default.save-mj12345678"); }},
        {"a pipe as a record", [&](const fs::path& in) { pipe(in / "Default.save-mj12345678"); }},
        {"a record naming a folder", [&](const fs::path& in) { write(in / "Default.save-mj12345678", "/tmp\0"s); }},
        {"an empty save", [](const fs::path& in) { fs::resize_file(in / "Default.save", 0); }, "Default.save", false},
    };
    for (const auto& [what, make, damaged, isDefaultKept] : cases) {
        fs::remove_all(saves);
        {
            SaveStore store(folder.Path());
            store.Save("coins", 350);
            store.File(currencies).Save("CURRENCY_MAIN", 90);
        }
        make(saves);
        {
            // Stands before the store because opening it is where a pipe or an endless device
            // could hold it up.
            const Watchdog watchdog;
            SaveStore store(folder.Path());
            EXPECT_EQ(store.Load("coins", 0), isDefaultKept ? 350 : 0) << what;
            EXPECT_EQ(store.File(currencies).Load("CURRENCY_MAIN", 0), 90) << what;
            if (damaged.empty()) {
                EXPECT_THAT(store.SetAside(), IsEmpty()) << what;
                EXPECT_THAT(log.TakeMessages(), IsEmpty()) << what;
            } else {
                // For "Default.save" this expects "Default.save.damaged" in the same folder, and
                // no second file.
                EXPECT_THAT(store.SetAside(), ElementsAre(saves / (damaged + ".damaged"))) << what;
                EXPECT_THAT(log.TakeMessages(), ElementsAre(AllOf(HasSubstr(damaged), HasSubstr("is damaged"))))
                    << what;
            }
            EXPECT_FALSE(store.IsFailing()) << what;
            store.Save("wins", 4);
        }
        // The next start must be an ordinary one: the same values, the new "wins" beside them, and
        // nothing set aside or told of again.
        const Watchdog watchdog;
        SaveStore store(folder.Path());
        EXPECT_EQ(store.Load("coins", 0), isDefaultKept ? 350 : 0) << what;
        EXPECT_EQ(store.File(currencies).Load("CURRENCY_MAIN", 0), 90) << what;
        EXPECT_EQ(store.Load("wins", 0), 4) << what;
        EXPECT_THAT(store.SetAside(), IsEmpty()) << what;
        EXPECT_THAT(log.TakeMessages(), IsEmpty()) << what;
    }
}

TEST_F(Saves, AFileSizeLimitIsAFullDisk) {
    SaveStore(folder.Path()).Save("coins", 350);
    // Signal handling and the file size limit belong to the whole process, so they are changed in
    // a child.
    const pid_t child = fork();
    if (child == 0) {
        // As the game starts, unless something before it chose otherwise.
        std::signal(SIGXFSZ, SIG_DFL);
        // A write beyond the limit raises SIGXFSZ, which by default ends the process. This has to
        // come before the limit is set, since the store must live to see its write fail.
        TakeSignals();
        const rlimit limit{4096, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        SaveStore store(folder.Path());
        store.Save("counts", std::vector<int>(1500, 1));
        store.Flush();
        _exit(store.IsFailing() && store.Load("coins", 0) == 350 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(SaveStore(folder.Path()).Load("coins", 0), 350);
    EXPECT_THAT(log.TakeMessages(), IsEmpty());
}

TEST_F(Saves, AnOlderGamesSavesAreCarriedOver) {
    // Written by the game when each file kept a write-ahead log, and killed before it could fold the logs in.
    const fs::path older = DefaultAssetsFolder().parent_path() / "tests/engine/storage/wal_era";
    fs::create_directories(defaultFile.parent_path());
    // The stored sample has a plain Latin name, and the copy gets the name with the Cyrillic
    // letter that the game asks for.
    const fs::path currencies = folder.Path() / "saves/СurrenciesData.es3";
    fs::copy(older / "Default.save", defaultFile);
    // SQLite finds a log by the name of its database, so each log is copied under its file's new
    // name. The values not yet folded in are only there.
    fs::copy(older / "Default.save-wal", defaultFile.string() + "-wal");
    fs::copy(older / "Currencies.es3", currencies);
    fs::copy(older / "Currencies.es3-wal", currencies.string() + "-wal");
    const auto expectAll = [&](SaveStore& store) {
        EXPECT_EQ(store.Load("completed_levels_count", 0), 7);
        // The default is true, so only a stored false can pass.
        EXPECT_FALSE(store.Load("is_audio_enabled", true));
        EXPECT_THAT(store.Load<std::vector<std::string>>("sets_purchased_skins_key"), ElementsAre("pirate", "diver"));
        EXPECT_EQ(store.File("СurrenciesData.es3").Load("CURRENCY_MAIN", 0), 580);
    };
    {
        SaveStore store(folder.Path());
        expectAll(store);
        // Writes to one of the two files only, yet both must be free of their logs afterwards.
        store.File("СurrenciesData.es3").Save("CURRENCY_PREMIUM", 3);
    }
    for (const fs::path& file : {defaultFile, currencies}) {
        EXPECT_FALSE(fs::exists(file.string() + "-wal")) << file;
        // The file format's version bytes: 1 for a rollback journal, 2 for a write-ahead log.
        EXPECT_EQ(ReadWholeFile(file).substr(18, 2), "\x01\x01") << file;
    }
    // Reads everything once more from the converted files, now that no log can supply the values.
    SaveStore store(folder.Path());
    expectAll(store);
    EXPECT_EQ(store.File("СurrenciesData.es3").Load("CURRENCY_PREMIUM", 0), 3);
    EXPECT_THAT(log.TakeMessages(), IsEmpty());
}

TEST_F(Saves, DeletingEverythingSparesWhatIsNotOurs) {
    SaveStore(folder.Path()).File("Unopened.es3").Save("day", 4);
    // A real save by its contents, spared for its ending alone. The notes below are the opposite,
    // spared for their contents under a save's ending.
    fs::copy(folder.Path() / "saves/Unopened.es3", folder.Path() / "saves/Old.damaged");
    std::ofstream(folder.Path() / "saves/Notes.es3") << "not a save";
    // A start killed while it made a file leaves this.
    std::ofstream(folder.Path() / "saves/Unopened.es3-new") << "SQLite";
    SaveStore store(folder.Path());
    store.Save("coins", 1);
    store.File("Open.es3").Save("level", 2);
    store.Commit();

    store.DeleteAllFiles();

    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.Path() / "saves")) left.push_back(entry.path().filename());
    EXPECT_THAT(left, testing::UnorderedElementsAre("Notes.es3", "Old.damaged"));
    // The values held in memory must go with the files, or the next write would bring them back.
    EXPECT_FALSE(store.HasKey("coins") || store.File("Open.es3").HasKey("level"));
    // The store remains usable after the deletion and makes its file again.
    store.Save("coins", 1);
    store.Flush();
    EXPECT_EQ(SaveStore(folder.Path()).Load("coins", 0), 1);
}

TEST_F(Saves, ADeletionThatTheDiskRefusesKeepsWhatTheNextStartFinds) {
    SaveStore(folder.Path()).File("Idle").Save("level", 2);
    {
        SaveStore store(folder.Path());
        store.Save("coins", 150);
        store.Flush();
        const ReadOnlyDisk readOnly(folder.Path());
        store.Save("coins", 300);
        store.Flush();
        EXPECT_FALSE(store.DeleteAllFiles());
        // Falls back to the 150 on the disk and not to the 300 that was refused, so the game goes
        // on with what the next start will load.
        EXPECT_EQ(store.Load("coins", 0), 150);
        EXPECT_EQ(store.File("Idle").Load("level", 0), 2);
    }
    // The folder holds two saves, the default one and "Idle", and the refused deletion is told of
    // twice.
    EXPECT_THAT(log.TakeMessages(),
                ElementsAre(HasSubstr("Can't save"), HasSubstr("Can't delete"), HasSubstr("Can't delete")));
    SaveStore restarted(folder.Path());
    EXPECT_EQ(restarted.Load("coins", 0), 150);
    EXPECT_EQ(restarted.File("Idle").Load("level", 0), 2);
}

}  // namespace

}  // namespace knockabout
