// Documents kept in memory: written only when their text changes, yet always as the file is;
// the limits of what is read; a change spanning documents made whole at any failure point.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/game_folders.h"
#include "scripts/utils/documents.h"
#include "scripts/utils/documents_journal.h"

namespace {

using gametest::contentOf;
using gametest::writeText;
using platform::Json;
namespace Documents = utils::Documents;

// Counts the writes that reach the disk; the `failAt`-th one (from 1) fails as a crash would.
struct WriteCounter {
    // The hook holds a pointer to this counter, so the counter must outlive the writes it watches
    // and must not be copied or moved once set up. With the default of 0 no write fails, because
    // the count is already 1 when first compared.
    explicit WriteCounter(gametest::GameFolders& folders, int failAt = 0) {
        folders.files().setBeforeRenameForTesting([this, failAt]() -> platform::Result<void> {
            // Counted before the comparison, so a write that fails is included: with failAt 2 the
            // counter ends at 2.
            if (++writes == failAt) return platform::failure("killed");
            return {};
        });
    }
    int writes = 0;
};

TEST(DocumentStore, WrittenOnlyWhenTheTextChanges) {
    gametest::GameFolders folders;
    WriteCounter counter(folders);
    Documents::toJson(Json{{"music", 0.5}}, "settings.json");
    Documents::toJson(Json{{"music", 0.5}}, "settings.json");
    EXPECT_EQ(counter.writes, 1);
    Documents::toJson(Json{{"music", 0.25}}, "settings.json");
    EXPECT_EQ(counter.writes, 2);

    // What counts is the disk: a file changed behind our back is written again.
    writeText(folders.documents() / "settings.json", "{}");
    // The same value as the last one saved, so a comparison with memory alone would skip this
    // write and leave the empty record on disk.
    Documents::toJson(Json{{"music", 0.25}}, "settings.json");
    EXPECT_EQ(counter.writes, 3);
    EXPECT_EQ(Json::parse(contentOf(folders.documents() / "settings.json")), (Json{{"music", 0.25}}));
    std::filesystem::remove(folders.documents() / "settings.json");
    // A file that is gone counts as changed too, even though the value is the same once more.
    Documents::toJson(Json{{"music", 0.25}}, "settings.json");
    EXPECT_EQ(counter.writes, 4);
}

TEST(DocumentStore, ReadsFollowTheFileEvenWhenItChangesWithinOneClockTick) {
    gametest::GameFolders folders;
    // The numbers 10 to 29 all have two digits, which keeps the file's size the same; a cache
    // trusting size and time stamp alone could hand back the previous number.
    for (int i = 0; i < 20; ++i) {
        // Same length, same file, written right after the last read: only the bytes differ.
        writeText(folders.documents() / "inventory.json", "{\"gem\": " + std::to_string(10 + i) + "}");
        EXPECT_EQ(Documents::fromJson("inventory.json")["gem"], 10 + i);
    }
    std::filesystem::remove(folders.documents() / "inventory.json");
    // Once the file is gone the read gives an empty record, not the 29 read last.
    EXPECT_EQ(Documents::fromJson("inventory.json"), Json::object());
}

TEST(DocumentStore, DocumentsBeyondTheLimitsAreUnreadableKeptAsideAndReadAsDefaults) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The limit on depth is 64 levels: in the second case the outer record and its 64 lists make
    // 65. In the third the padding alone fills 1,048,576 bytes, so the text around it takes the
    // document over. Two of the texts hold a gem count, which must not come through: a document
    // past a limit is not read in part.
    const Case cases[] = {
        {"nested 100,000 deep", std::string(100'000, '[') + std::string(100'000, ']')},
        {"nested 65 deep", "{\"gem\": 5, \"x\": " + std::string(64, '[') + std::string(64, ']') + "}"},
        {"larger than 1 MB", "{\"gem\": 5, \"pad\": \"" + std::string(1024 * 1024, ' ') + "\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gametest::GameFolders folders;
        writeText(folders.documents() / "inventory.json", c.text);
        EXPECT_EQ(Documents::fromJson("inventory.json"), Json::object());
        EXPECT_EQ(folders.documentNames(), std::vector<std::string>{"inventory.corrupt-20270115-080000.json"});
        EXPECT_EQ(contentOf(folders.documents() / "inventory.corrupt-20270115-080000.json"), c.text);
        EXPECT_EQ(std::count_if(folders.logLines().begin(), folders.logLines().end(),
                                [](const std::string& line) { return line.starts_with("error:"); }),
                  1);
    }
    gametest::GameFolders folders;
    // The limit from its other side: one record and 63 lists make 64 levels, which still reads.
    const std::string deepest = "{\"x\": " + std::string(63, '[') + std::string(63, ']') + "}";
    writeText(folders.documents() / "inventory.json", deepest);
    EXPECT_TRUE(Documents::fromJson("inventory.json").contains("x"));
}

// Follows one purchase through a stop at each write. Stopped at the journal, nothing was bought
// and the gems stay at 5000. Stopped at either document, the journal is already on disk and the
// next recovery completes the purchase, leaving 3500. The fourth round never reaches its failing
// write and shows the undisturbed run.
TEST(DocumentStore, ChangeAcrossDocumentsIsWholeWhereverTheWritesStop) {
    const Json before = {{"gem", 5000}};
    const std::vector<Documents::Change> purchase = {
        {"equipment.json", Documents::pointerTo({"top_hat", "purchased"}), true},
        {"inventory.json", Documents::pointerTo({"gem"}), 3500},
    };
    // Writes: the journal, then the two documents in name order; a failure at each in turn.
    for (int failAt = 1; failAt <= 4; ++failAt) {
        SCOPED_TRACE(failAt);
        gametest::GameFolders folders;
        // Both documents are saved before the counter is set up, so these writes are not among
        // those counted.
        Documents::toJson(Json{{"initialized", true}, {"top_hat", {{"available", true}}}}, "equipment.json");
        Documents::toJson(before, "inventory.json");
        {
            WriteCounter counter(folders, failAt);
            // A stop at write 2 or 3 throws as well, although recovery will complete the purchase:
            // the error does not mean that the change was dropped.
            if (failAt <= 3) EXPECT_THROW(Documents::changeTogether(purchase), std::runtime_error);
            else Documents::changeTogether(purchase);
            // Nothing more is written after a failure, so the counts are 1, 2 and 3, and 3 again
            // when none fails.
            EXPECT_EQ(counter.writes, std::min(failAt, 3));
        }
        // The hook still points at the counter whose block has just ended, so it must be cleared
        // before recovery writes anything.
        folders.files().setBeforeRenameForTesting({});
        Documents::recover();  // the next start

        const Json equipment = Json::parse(contentOf(folders.documents() / "equipment.json"));
        const Json inventory = Json::parse(contentOf(folders.documents() / "inventory.json"));
        const bool bought = equipment["top_hat"].value("purchased", false);
        EXPECT_EQ(bought, failAt > 1);  // once the journal is down the purchase happens
        // The two documents must agree: the hat without the payment, or the payment without the
        // hat, fails here.
        EXPECT_EQ(inventory["gem"], bought ? 3500 : 5000);
        // The change sets one member inside the hat's record, so what stood beside it has to
        // survive.
        EXPECT_EQ(equipment["top_hat"]["available"], true);
        EXPECT_FALSE(std::filesystem::exists(folders.documents() / "journal.json"));
    }
}

TEST(DocumentStore, ChangeWithinOneDocumentOrChangingNothingNeedsNoJournal) {
    gametest::GameFolders folders;
    Documents::toJson(Json{{"gem", 10}, {"equipment.ham_grenade", 1}}, "inventory.json");
    WriteCounter counter(folders);
    // Two changes to the same document go out as one write; a journal would have made it two.
    Documents::changeTogether({{"inventory.json", "/gem", 4}, {"inventory.json", "/equipment.ham_grenade", 2}});
    EXPECT_EQ(counter.writes, 1);
    // The gems are already 4, which leaves settings.json as the one document to write. A null
    // given to a member that does not exist still counts as a change.
    Documents::changeTogether({{"inventory.json", "/gem", 4}, {"settings.json", "/music", Json()}});
    EXPECT_EQ(counter.writes, 2);  // settings.json gained its null member; the gems were as given
    // The null member exists by now, so the same call finds nothing to change and writes nothing.
    Documents::changeTogether({{"inventory.json", "/gem", 4}, {"settings.json", "/music", Json()}});
    EXPECT_EQ(counter.writes, 2);
    EXPECT_EQ(Documents::fromJson("inventory.json"), (Json{{"gem", 4}, {"equipment.ham_grenade", 2}}));
}

TEST(DocumentStore, JournalThatCannotBeAppliedIsKeptAsideAndTheDocumentsLeftAlone) {
    // The first four are readable JSON with a change that cannot be carried out: a pointer through
    // a number, one without its leading slash, a document outside the folder, and a change with
    // neither pointer nor value. The last two fail earlier, as changes is no list or the text
    // breaks off.
    const char* journals[] = {
        "{\"changes\": [{\"document\": \"inventory.json\", \"pointer\": \"/gem/x\", \"value\": 1}]}",
        "{\"changes\": [{\"document\": \"inventory.json\", \"pointer\": \"gem\", \"value\": 1}]}",
        "{\"changes\": [{\"document\": \"../outside.json\", \"pointer\": \"/gem\", \"value\": 1}]}",
        "{\"changes\": [{\"document\": \"inventory.json\"}]}",
        "{\"changes\": 3}",
        "{\"changes\": [",
    };
    for (const char* journal : journals) {
        SCOPED_TRACE(journal);
        gametest::GameFolders folders;
        writeText(folders.documents() / "inventory.json", "{\"gem\": 7}");
        writeText(folders.documents() / "journal.json", journal);
        Documents::recover();
        // The exact list also shows that no journal.json is left for the next start to try again.
        EXPECT_EQ(folders.documentNames(), (std::vector<std::string>{"inventory.json", "journal.corrupt-20270115-080000.json"}));
        EXPECT_EQ(contentOf(folders.documents() / "inventory.json"), "{\"gem\": 7}");
        EXPECT_EQ(contentOf(folders.documents() / "journal.corrupt-20270115-080000.json"), journal);
    }
}

// The leftover holds text cut off in the middle, so recovery has to drop it and keep the whole
// document beside it.
TEST(DocumentStore, RecoveryRemovesTheTemporaryFilesOfInterruptedWrites) {
    gametest::GameFolders folders;
    // A process id above the largest the system hands out belongs to no running process.
    writeText(folders.documents() / ".inventory.json.tmp-99999999-0", "{\"gem\": ");
    writeText(folders.documents() / "inventory.json", "{\"gem\": 7}");
    Documents::recover();
    EXPECT_EQ(folders.documentNames(), std::vector<std::string>{"inventory.json"});
}

}  // namespace
