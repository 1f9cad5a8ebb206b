/*
 * Judges what a killed run left behind. prepare() sets up the folder with the starting gems;
 * check() then runs after a kill, looks at the raw files, lets recovery work on them and reads the
 * result through the game's services. The raw look has to come first, because recovery is expected
 * to clear the temporaries and the journal being counted. The set of seen names and the progress
 * counters carry over from one check to the next.
 */
#include "kill/save_check.h"

#include <fstream>
#include <iterator>

#include "kill/save_game.h"
#include "platform/files/atomic_file_writer.h"
#include "scripts/services/inventory.h"
#include "scripts/utils/document_number.h"
#include "scripts/utils/documents.h"
#include "scripts/utils/documents_journal.h"
#include "scripts/utils/log.h"

namespace savekill {

namespace fs = std::filesystem;
namespace Inventory = services::InventoryService;

namespace {

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double totalItems() {
    double total = 0;
    for (const std::string& name : itemNames()) total += Inventory::quantity(std::string(Inventory::EQUIPMENT_PREFIX) + name);
    return total;
}

// Each part is a step down: an array takes a part that starts with a digit as an index, anything
// else is looked up as a member. For [[{"wonCount": 3}]] the path 0, 0, wonCount reaches the 3. A
// missing member or an index past the end gives null.
const platform::Json* at(const platform::Json& value, std::initializer_list<std::string_view> pointer) {
    const platform::Json* found = &value;
    for (std::string_view part : pointer) {
        if (found->is_array() && !part.empty() && std::isdigit(static_cast<unsigned char>(part[0]))) {
            const std::size_t index = std::stoul(std::string(part));
            found = index < found->size() ? &(*found)[index] : nullptr;
        } else {
            found = utils::Documents::member(found, part);
        }
        if (!found) return nullptr;
    }
    return found;
}

// Returning a copy lets callers pass a temporary document, which a pointer from at() would
// outlive. Absent or non-numeric counters read as 0, the value Progress starts from.
double numberAt(const platform::Json& value, std::initializer_list<std::string_view> pointer) {
    const platform::Json* found = at(value, pointer);
    return found && found->is_number() ? found->get<double>() : 0;
}

}  // namespace

double prepare(const fs::path& documents) {
    SaveFolders folders(documents);
    utils::log.setWriter([](std::string_view) {});
    utils::Documents::recover();
    (void)loadEquipment();
    Inventory::save(Inventory::Item::GEM, STARTING_GEMS);
    return totalItems();
}

Findings check(const fs::path& documents, double startingItems, std::set<std::string>& seen, Progress& progress) {
    Findings findings;
    // As the kill left them: every document whole.
    for (const auto& entry : fs::directory_iterator(documents)) {
        const std::string name = entry.path().filename().string();
        if (platform::AtomicFileWriter::temporaryOwner(name)) {
            ++findings.temporaries;
        } else if (name.find(".corrupt-") != std::string::npos) {
            findings.damaged.push_back(name + " (a backup: some document did not read)");
        } else if (entry.path().extension() == ".json") {
            if (!platform::Json::accept(contentOf(entry.path()))) findings.damaged.push_back(name + " (not JSON)");
            seen.insert(name);
        }
    }
    // The journal is exempt because recovery is meant to remove it; any other document once seen
    // must still exist.
    for (const std::string& name : seen)
        if (!fs::exists(documents / name) && name != utils::Documents::JOURNAL) findings.damaged.push_back(name + " (lost)");
    findings.journalLeft = fs::exists(documents / utils::Documents::JOURNAL);

    // As the next start-up makes them.
    SaveFolders folders(documents);
    std::vector<std::string> errors;
    utils::log.setWriter([&errors](std::string_view line) {
        // Finishing a journal is what start-up is for; an unreadable or damaged document is not.
        if (line.starts_with("error:") || line.find("using its default") != std::string_view::npos)
            errors.emplace_back(line);
    });
    utils::Documents::recover();
    for (const std::string& line : errors) findings.damaged.push_back("start-up: " + line);
    if (fs::exists(documents / utils::Documents::JOURNAL)) findings.damaged.push_back("journal.json (left after start-up)");
    for (const auto& entry : fs::directory_iterator(documents))
        if (platform::AtomicFileWriter::temporaryOwner(entry.path().filename().string()))
            findings.damaged.push_back(entry.path().filename().string() + " (left after start-up)");

    const auto equipment = loadEquipment();
    for (const std::string& name : accessoryNames(*equipment)) findings.accessoriesOwned += equipment->getEquipment(name)->purchased;
    findings.itemsBought = totalItems() - startingItems;
    const double gems = Inventory::get(Inventory::Item::GEM) - Inventory::get(EARNED);
    // Gems left, without those earned, plus the price of what was bought must equal the starting
    // gems. Say 100 at the start and items at 10: after three purchases 70 + 30 is 100, but one
    // item delivered without its charge gives 80 + 30.
    findings.halfDonePurchase =
        gems + ITEM_PRICE * findings.itemsBought + ACCESSORY_PRICE * findings.accessoriesOwned != STARTING_GEMS;

    const Progress now{numberAt(utils::Documents::fromJson("user_level_info.json", platform::Json::array()), {"0", "0", "wonCount"}),
                       numberAt(utils::Documents::fromJson("user_survival_levels_info.json", platform::Json::array()),
                                {"0", "highestWaveCompleted"}),
                       numberAt(utils::Documents::fromJson("stats.json"), {"fired", "driver"})};
    if (now.wonCount < progress.wonCount || now.wave < progress.wave || now.fired < progress.fired)
        findings.damaged.push_back("progress went back");
    // Updated even after a finding, so the next check compares with this one.
    progress = now;
    // The previous writer holds a reference to errors, which ends with this function, so it is
    // replaced before returning.
    utils::log.setWriter([](std::string_view) {});
    return findings;
}

}  // namespace savekill
