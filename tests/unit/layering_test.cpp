// The layers of the game, read from the build's own list (carstunts_layer in CMakeLists.txt), held
// against every #include of src/: a file may include its own layer and the layers below it, the
// save's keys stay inside the model, and no two folders include each other, however indirectly.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace cs {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(CARSTUNTS_SOURCE_DIR);

// Layers are declared by name but compared by folder, so the names after BELOW are turned into
// folders as the list is read.
struct Layer {
    std::string name;
    std::string folder;             // under src/
    std::set<std::string> visible;  // folders its files may include: its own and those below
};

struct Include {
    std::string file;  // the including file, under src/
    int line;
    std::string target;  // as written: "engine/Engine.h"
};

// A file that cannot be opened gives an empty string, which then yields no layers; the tests on
// the layer list fail on that.
std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// carstunts_layer(NAME FOLDER [BELOW layer...]) calls, in the order the build declares them.
std::vector<Layer> declaredLayers(const std::string& cmake) {
    std::vector<Layer> layers;
    std::map<std::string, std::string> folderOf;
    // The captures are the name, the folder (which may hold slashes) and all the words after it.
    // For (model model BELOW engine) the third is " BELOW engine". The bracket must follow the
    // name directly, so a definition written function(carstunts_layer ...) is not taken for a
    // call.
    const std::regex call(R"(carstunts_layer\(\s*(\w+)\s+([\w/]+)((?:\s+[\w]+)*)\s*\))");
    for (auto it = std::sregex_iterator(cmake.begin(), cmake.end(), call);
         it != std::sregex_iterator(); ++it) {
        Layer layer{(*it)[1], (*it)[2], {}};
        layer.visible.insert(layer.folder);
        std::istringstream rest((*it)[3].str());
        std::string word;
        while (rest >> word) {
            // The keyword is caught along with the layer names, so it is passed over here.
            if (word == "BELOW") {
                continue;
            }
            // EXPECT rather than ASSERT, which cannot be used in a function that returns a value;
            // the failure is recorded and reading goes on.
            EXPECT_TRUE(folderOf.count(word))
                << layer.name << " lists " << word << " below it before that layer is declared";
            layer.visible.insert(folderOf[word]);
        }
        // Entered only after the layer's own list is read, so a layer that lists itself or a later
        // one is reported.
        folderOf[layer.name] = layer.folder;
        layers.push_back(layer);
    }
    return layers;
}

std::vector<Include> includesUnder(const fs::path& root) {
    std::vector<Include> found;
    // Only quoted includes count, and only at the start of a line, so one behind // is ignored.
    const std::regex directive(R"re(^\s*#\s*include\s+"([^"]+)")re");
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) {
            continue;
        }
        std::ifstream in(entry.path());
        std::string text;
        int line = 0;
        while (std::getline(in, text)) {
            ++line;
            std::smatch match;
            if (std::regex_search(text, match, directive)) {
                // Paths are kept relative and with forward slashes, because folders are later
                // compared as plain text.
                found.push_back(
                    {fs::relative(entry.path(), root).generic_string(), line, match[1].str()});
            }
        }
    }
    return found;
}

// The added slash keeps whole folder names apart: "race" holds race/A.h but not racetrack/A.h.
bool inFolder(const std::string& path, const std::string& folder) {
    return path.rfind(folder + "/", 0) == 0;
}

// The layer a file under src/ belongs to: the one with the longest folder that holds it.
const Layer* layerOf(const std::vector<Layer>& layers, const std::string& path) {
    // Layers may be nested: with "app" and "app/host" both declared, app/host/A.h belongs to the
    // second. The result points into the given vector, so it is good only while that vector is
    // unchanged; it is null when no layer holds the file.
    const Layer* best = nullptr;
    for (const Layer& layer : layers) {
        if (inFolder(path, layer.folder) &&
            (best == nullptr || layer.folder.size() > best->folder.size())) {
            best = &layer;
        }
    }
    return best;
}

// The included file under src/, when the include names one (else a system or outside header).
std::optional<std::string> resolved(const Include& include) {
    // The including file's own folder is tried first, as compilers do for quoted includes, and
    // src/ after it.
    const fs::path sameFolder = fs::path(include.file).parent_path() / include.target;
    if (fs::exists(kSource / "src" / sameFolder)) {
        // Normalising removes the dots: race/A.cpp including "../model/Keys.h" gives model/Keys.h,
        // without which the folder comparisons would see race.
        return sameFolder.lexically_normal().generic_string();
    }
    if (fs::exists(kSource / "src" / include.target)) {
        return include.target;
    }
    return std::nullopt;
}

std::string where(const Include& include) {
    return "src/" + include.file + ":" + std::to_string(include.line) + " includes \"" +
           include.target + "\"";
}

// Folder-to-folder include edges, then any cycle among them as "a -> b -> a".
std::optional<std::string> folderCycle(const std::vector<Include>& includes) {
    // A node is the folder directly holding the file, not its layer, so a folder and its subfolder
    // are two nodes and may form a cycle.
    std::map<std::string, std::set<std::string>> edges;
    for (const Include& include : includes) {
        if (std::optional<std::string> target = resolved(include)) {
            const std::string from = fs::path(include.file).parent_path().generic_string();
            const std::string to = fs::path(*target).parent_path().generic_string();
            if (from != to) {
                edges[from].insert(to);
            }
        }
    }
    // A folder not yet seen has no entry, and looking it up gives 0.
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::optional<std::string> cycle;
    // A depth-first walk. It is a std::function so that it can call itself by name.
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        state[folder] = 1;
        path.push_back(folder);
        // The lookup may add an empty entry for a folder that includes nothing. Adding to a
        // std::map leaves iterators and references valid, so the loops already running over it are
        // not disturbed.
        for (const std::string& next : edges[folder]) {
            if (cycle) {
                return;
            }
            // Reaching a folder still on the path closes a cycle. The text starts at that folder,
            // not at the start of the walk: with a, b, c on the path and c including b, it reads
            // "b -> c -> b".
            if (state[next] == 1) {
                std::string text;
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) {
                    text += *it + " -> ";
                }
                cycle = text + next;
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        // A finished folder led to no cycle, so later walks skip it and each folder is entered
        // only once.
        state[folder] = 2;
    };
    // One start may not reach every folder, so each one not yet seen gets a walk of its own.
    for (const auto& [folder, targets] : edges) {
        if (state[folder] == 0 && !cycle) {
            visit(folder);
        }
    }
    return cycle;
}

// Both lists are read afresh for each test, from the source tree as it stands when the test runs.
class LayeringTest : public ::testing::Test {
  protected:
    std::vector<Layer> layers = declaredLayers(readFile(kSource / "CMakeLists.txt"));
    std::vector<Include> includes = includesUnder(kSource / "src");
};

// The whole list is compared, so adding, renaming or moving a layer in the build needs the same
// change here.
TEST_F(LayeringTest, TheBuildDeclaresEveryLayerInOrder) {
    std::vector<std::string> names;
    for (const Layer& layer : layers) {
        names.push_back(layer.name);
    }
    const std::vector<std::string> expected{"engine", "vehicle", "platform", "model", "services",
                                            "ads",    "rewards", "garage",   "race",  "menus",
                                            "scenes", "host",    "desktop"};
    EXPECT_EQ(names, expected);
}

TEST_F(LayeringTest, EveryIncludeReachesItsOwnLayerOrOneBelow) {
    // With no layers, every file would be skipped below and the test would pass having checked
    // nothing.
    ASSERT_FALSE(layers.empty());
    for (const Include& include : includes) {
        const Layer* from = layerOf(layers, include.file);
        const std::optional<std::string> target = resolved(include);
        // Skips files outside every layer and includes that name nothing under src/.
        if (from == nullptr || !target) {
            continue;
        }
        const Layer* to = layerOf(layers, *target);
        // A file in a layer may not include one that is in none. This has to stop the test, as the
        // pointer is used next.
        ASSERT_NE(to, nullptr) << where(include) << ": a file of no layer";
        EXPECT_TRUE(from->visible.count(to->folder))
            << where(include) << ": layer " << from->name << " may not include layer " << to->name
            << ", which is above it or beside it";
    }
}

TEST_F(LayeringTest, OnlyTheModelKnowsTheSaveKeys) {
    for (const Include& include : includes) {
        // Compared after resolving, so a short "Keys.h" from a file beside it counts as well as
        // the full path.
        if (resolved(include) == std::optional<std::string>("model/Keys.h")) {
            EXPECT_TRUE(inFolder(include.file, "model"))
                << where(include) << ": the save's keys belong to the model; use its objects";
        }
    }
}

// The rooms ask the model's objects (Wallet, Garage, Tutorial, ...) rather than the store.
TEST_F(LayeringTest, OnlyTheModelReadsAndWritesTheStoreByKey) {
    // Looks for the store's calls by their text, such as ReadInt( or .Contains(, with no knowledge
    // of the object's type. A method of that name on another class would be reported too.
    const std::regex keyedCall(R"(\b(Read|Write)(Int|Float|String)\(|\.Contains\()");
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "src")) {
        const std::string file = fs::relative(entry.path(), kSource / "src").generic_string();
        if (!entry.is_regular_file() || inFolder(file, "model")) {
            continue;
        }
        std::ifstream in(entry.path());
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            EXPECT_FALSE(std::regex_search(text, keyedCall))
                << "src/" << file << ":" << line << " reads or writes the save by key";
        }
    }
}

TEST_F(LayeringTest, NoTwoFoldersIncludeEachOther) {
    const std::optional<std::string> cycle = folderCycle(includes);
    // The message is built only on failure, when there is a cycle to read.
    EXPECT_FALSE(cycle.has_value()) << "folders include each other: " << *cycle;
}

}  // namespace
}  // namespace cs
