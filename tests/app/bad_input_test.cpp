// Bad input never reaches a run: script numbers out of range, bad arguments and damaged content
// are each refused with a message naming what is wrong, and exit status 2.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/check.h"
#include "app/script.h"
#include "engine/content/quoted_values.h"

namespace mc {
namespace {

TEST(ScriptParse, NumbersOutOfRangeAreRefusedBeforeAnythingRuns) {
    struct Case {
        std::string line;
        std::string message;  // empty: the line is fine
    };
    // Messages are matched as substrings, so a case may give only the start of the full text. The
    // two std::string cases pass an explicit length because a plain literal would end at its NUL:
    // "frames 5" is 8 bytes, the NUL 1 and "junk" 4, which makes 13. A parser that stopped at the
    // NUL would wrongly accept 5 frames.
    const Case cases[] = {
        {"frames 10", ""},
        {"wait 0.5", ""},
        {"hold W 2.5", ""},
        {"set-pref sn int -3", ""},
        {"set-pref vol float 0.25", ""},
        {"frames 1e19", "'frames' takes a whole number of frames from 0 to 6000000, not \"1e19\""},
        {"frames 1.5", "'frames' takes a whole number of frames"},
        {"frames -1", "'frames' takes a whole number"},
        {"frames \"\"", "'frames' takes a whole number"},
        {"wait 1e300", "'wait' takes a number of seconds from 0 to 100000, not \"1e300\""},
        {"wait 1e16", "'wait' takes a number of seconds"},
        {"wait nan", "'wait' takes a number of seconds"},
        {"hold W 1e300", "'hold' takes a number of seconds"},
        {"hold-fire inf", "'hold-fire' takes a number of seconds"},
        {"walk-to Door 1e9", "'walk-to' takes a number of seconds"},
        {"set-pref k int 3e9", "'set-pref' int takes a whole number from -2147483648 to 2147483647, not \"3e9\""},
        {"set-pref k int 1.5", "'set-pref' int takes a whole number"},
        {"set-pref k float 1e39", "'set-pref' float takes a number"},
        {"set-pref k text 1", "'set-pref' takes int or float, not \"text\""},
        {"expect-pref k 1e400", "'expect-pref' takes a number"},
        {std::string("frames 5\0junk", 13), "'frames' takes a whole number"},
        {std::string("wait \"1\0\"", 9), "'wait' takes a number of seconds"},
        {"frames 0x10", "'frames' takes a whole number of frames from 0 to 6000000, not \"0x10\""},
        {"wait infinity", "'wait' takes a number of seconds"},
        {"quit", ""},
    };
    for (const Case& c : cases) {
        ScriptParse p = parseScript("scene 0Menu\n" + c.line + "\n");
        if (c.message.empty()) {
            EXPECT_EQ(p.error, "") << c.line;
            EXPECT_EQ(p.steps.size(), 2u) << c.line;
        } else {
            // rfind with position 0 can match only at the very start, so this is a starts-with
            // test.
            EXPECT_EQ(p.error.rfind("line 2: ", 0), 0u) << c.line << ": " << p.error;
            EXPECT_NE(p.error.find(c.message), std::string::npos) << c.line << ": " << p.error;
            EXPECT_TRUE(p.steps.empty()) << c.line << ": no step of a refused script may run";
        }
    }
    ScriptParse afterQuit = parseScript("scene 0Menu\nquit\n# a comment is no step\nexpect-scene 0Menu\n");
    EXPECT_EQ(afterQuit.error, "line 4: 'expect-scene' comes after 'quit' (line 2) and would never run");
    EXPECT_TRUE(afterQuit.steps.empty());
    ScriptParse marked = parseScript("\xEF\xBB\xBFscene 0Menu\n");
    EXPECT_EQ(marked.error, "line 1: the script begins with a UTF-8 byte-order mark; save it as plain UTF-8");
    EXPECT_TRUE(marked.steps.empty());
}

// A scratch folder that lives as long as the object. The process id keeps test programs running
// side by side apart, but two objects alive in one process would share the folder, and the second
// would wipe the first one's files.
struct Scratch {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("mc_bad_input_" + std::to_string(::getpid()));
    Scratch() {
        // A folder left by an earlier process that had the same id must not leak into this test.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~Scratch() { std::filesystem::remove_all(dir); }
};

// How a child process ended: its exit code, or 128 plus the signal number if a signal killed it.
// The -1 stands until the child has been waited for.
struct Outcome {
    int status = -1;
    std::string errors;
};

// Runs a binary (the game unless told) with these arguments; its stderr is kept.
Outcome runGame(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                const char* binary = MC_GAME_BINARY) {
    // Every call reuses this file. Opening it with "w" in the child empties it, so errors from an
    // earlier call are not read again.
    std::string errFile = (scratch / "stderr.txt").string();
    pid_t child = ::fork();
    if (child == 0) {
        // execv wants pointers to non-const characters but does not change them, which is why the
        // casts are acceptable. The first entry is the program's own path and the list must end
        // with a null pointer.
        std::vector<char*> argv{const_cast<char*>(binary)};
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // Leaving through _exit skips the exit handlers and stdio buffers copied from the test
        // program, which would otherwise run or print twice. The codes 126 and 127 differ from
        // both 0 and 2, so a child that never started cannot pass for a refusal or a success.
        if (!std::freopen(errFile.c_str(), "w", stderr)) ::_exit(126);
        ::execv(binary, argv.data());
        ::_exit(127);
    }
    Outcome out;
    int raw = 0;
    ::waitpid(child, &raw, 0);
    // A crash stays distinct from a refusal: a child killed by SIGSEGV, signal 11, gives 139 and
    // not 2.
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    out.errors = ss.str();
    return out;
}

// Runs the real binaries as child processes, since what is tested is the exit status and the text
// on stderr. The data folder is only named here, not created.
TEST(Arguments, EachMistakeIsAClearErrorWithStatus2) {
    Scratch s;
    std::string data = (s.dir / "data").string();
    std::string folder = s.dir.string();
    std::string script = (s.dir / "one.play").string();
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // child opens it.
    std::ofstream(script) << "frames 1\n";
    std::string empty = (s.dir / "empty.play").string();
    std::ofstream(empty) << "# nothing to do\n";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Each entry spells out a whole command line with one thing wrong in it. The folder stands in
    // twice: as a script path that is not a file, and as a content folder without a scene
    // catalogue.
    const std::vector<Case> cases = {
        {{"--headless", "--data-dir", data, "--frames", ""}, "--frames needs a value, not an empty one"},
        {{"--headless", "--data-dir", data, "--frames", "99999999999999999999"},
         "--frames needs a whole number from 0 to 10000000"},
        {{"--headless", "--data-dir", data, "--frames", "10000001"},
         "--frames needs a whole number from 0 to 10000000"},
        {{"--headless", "--data-dir", data, "--frames", "-1"}, "--frames needs a whole number"},
        {{"--headless", "--data-dir", data, "--frames", "1e3"}, "--frames needs a whole number"},
        {{"--headless", "--data-dir", data, "--script", folder}, folder + ": cannot be read (not a file)"},
        {{"--headless", "--data-dir", data, "--script", empty}, empty + ": the script has no steps"},
        {{"--headless", "--data-dir", data, "--script", ""}, "--script needs a value, not an empty one"},
        {{"--headless", "--data-dir", "", "--script", script}, "--data-dir needs a value, not an empty one"},
        {{"--headless", "--data-dir", data, "--scene", ""}, "--scene needs a value, not an empty one"},
        {{"--headless", "--data-dir", data, "--screenshot", (s.dir / "shot.png").string(), "--script", script},
         "--screenshot needs a window"},
        {{"--headless", "--data-dir", data, "--ad-load-delay", "1e30"},
         "--ad-load-delay needs a number of seconds from 0 to 3600"},
        {{"--check", "--content", folder}, folder + "/scenes/catalogue.json: cannot be read"},
    };
    for (const Case& c : cases) {
        Outcome o = runGame(c.args, s.dir);
        // Quotes around each argument make an empty one visible in a failure message.
        std::string shown;
        for (auto& a : c.args) shown += "'" + a + "' ";
        EXPECT_EQ(o.status, 2) << shown << "\n" << o.errors;
        EXPECT_NE(o.errors.find(c.message), std::string::npos) << shown << "\n got: " << o.errors;
    }
    // The store's soak tool takes a bounded count of keys (3e9 once crashed it, 5e7 took 8 GB).
    for (const char* keys : {"3000000000", "50000000", "0", "", "12x"}) {
        // The soak tool takes its arguments by position: the data folder first, then the number of
        // keys.
        Outcome o = runGame({data, keys}, s.dir, MC_SOAK_BINARY);
        EXPECT_EQ(o.status, 2) << "store_soak " << keys << "\n" << o.errors;
        EXPECT_NE(o.errors.find("KEYS must be a whole number from 1 to 10000"), std::string::npos) << o.errors;
    }
    // The same script runs when nothing is wrong.
    Outcome fine = runGame({"--headless", "--quiet", "--data-dir", data, "--script", script}, s.dir);
    // This is the control for the cases above. It uses the same data folder and script, so a
    // status of 2 here would mean those cases could be passing for a reason other than their own
    // mistake.
    EXPECT_EQ(fine.status, 0) << fine.errors;
}

// The content lint on a copy of the game's content with one mistake each. A scene file whose
// name the file system cannot hold is one not built yet, not an abort.
TEST(ContentCheck, CatchesAMisspeltShapeAnUnknownClipAndALostFile) {
    Scratch s;
    const std::filesystem::path source = std::filesystem::path(MC_SOURCE_ROOT) / "content";
    struct Case {
        std::string file;     // under content/
        std::string pattern;  // what to change in it
        std::string replacement;
        std::string message;
        // Most cases are errors. The overlong scene file name sets 0, because it is reported
        // without failing the check.
        int status = 2;
    };
    const Case cases[] = {
        {"scenes/test_arena.json", R"("shape": "box")", R"("shape": "bxo")", "field 'shape': \"bxo\" is not one of"},
        {"scenes/house.json", R"("clip": "door_open")", R"("clip": "door_opne")",
         "field 'clip': no sound clip named \"door_opne\""},
        {"scenes/catalogue.json", R"("house.json")", "\"" + std::string(5000, 'h') + ".json\"",
         "not built yet: \"1Evv\"", 0},
        {"scenes/menu.json", R"("position")", R"("positon")", "field 'positon': unknown"},
        // What the loader or the navigation bake refuses, the check refuses first.
        {"locale/fr.po", R"(msgstr ")", R"(msgstr "\q)", "malformed quoted text"},
        {"locale/de.po", R"(msgstr ")", R"(msgstr "\u12)", "malformed quoted text"},
        {"locale/es.po", R"(msgstr ")", std::string("msgstr \"a") + '\0', "malformed quoted text"},
        {"scenes/catalogue.json", R"(\{)", R"({"": "house.json",)", "a scene with an empty name"},
        {"scenes/test_arena.json", R"("position": \[0, -0.5, 0\])", R"("position": [0, 1e9, 0])",
         "field 'position': a number of 1000000 or more"},
        {"scenes/test_arena.json", R"("size": \[6, 2, 6\])", R"("size": [6, 9.2e18, 6])",
         "field 'size': a number of 1000000 or more"},
        {"scenes/test_arena.json", R"("position": \[0, -0.5, 0\])", R"("position": [0, -0.5, 60000])",
         "no navigation mesh can be built"},
        {"prefabs/medkit.json", R"("root":)", R"("root": null, "was":)", "holds one \"root\" object"},
        {"scenes/test_arena.json", R"("name": "Floor")", R"("name": "Floor", "tag": "a", "tag": "b")",
         "object 'Floor', field 'tag': given twice in one object"},
    };
    // Every case starts from a fresh copy, so mistakes do not pile up and the source content is
    // left alone.
    for (const Case& c : cases) {
        std::filesystem::path copy = s.dir / "content";
        std::filesystem::remove_all(copy);
        std::filesystem::copy(source, copy, std::filesystem::copy_options::recursive);
        std::ifstream in(copy / c.file);
        std::stringstream text;
        text << in.rdbuf();
        // Closed before the same file is emptied and rewritten below.
        in.close();
        // Only the first match is replaced, which keeps it to one mistake even where the pattern
        // occurs many times, as "position" may in a scene.
        std::string changed = std::regex_replace(text.str(), std::regex(c.pattern), c.replacement,
                                                 std::regex_constants::format_first_only);
        // If the content is edited so that a pattern no longer matches, the case would check an
        // undamaged copy. Stopping here tells whoever edited it to update the pattern.
        ASSERT_NE(changed, text.str()) << c.file << " has no " << c.pattern;
        std::ofstream(copy / c.file) << changed;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int status = runContentCheck(copy.string());
        std::string errors = testing::internal::GetCapturedStderr();
        // The message is looked for in both streams together, while stderr is also kept apart for
        // the file name test below.
        std::string said = testing::internal::GetCapturedStdout() + errors;
        EXPECT_EQ(status, c.status) << c.file << "\n" << errors;
        EXPECT_NE(said.find(c.message), std::string::npos) << c.file << "\n got: " << said;
        // A refusal must also name the damaged file on stderr; a mere note need not.
        if (c.status != 0) {
            EXPECT_NE(errors.find(c.file), std::string::npos) << errors;
        }
    }
}

TEST(ContentCheck, ALongBadValueIsQuotedByItsFirstCharactersAndItsLength) {
    Scratch s;
    std::filesystem::path copy = s.dir / "content";
    std::filesystem::copy(std::filesystem::path(MC_SOURCE_ROOT) / "content", copy,
                          std::filesystem::copy_options::recursive);
    std::ifstream in(copy / "scenes/test_arena.json");
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    // 8 << 20 is 8 * 1048576 = 8388608, the byte count expected in the message below.
    const std::string huge(8 << 20, 'b');
    std::string changed = std::regex_replace(text.str(), std::regex(R"("shape": "box")"), "\"shape\": \"" + huge + "\"",
                                             std::regex_constants::format_first_only);
    ASSERT_NE(changed, text.str());
    std::ofstream(copy / "scenes/test_arena.json") << changed;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(runContentCheck(copy.string()), 2);
    std::string errors = testing::internal::GetCapturedStderr();
    // The text is not needed, but the capture has to be ended: GoogleTest allows one stdout
    // capture at a time.
    testing::internal::GetCapturedStdout();
    // The quote keeps 80 characters and an ellipsis, with the full length after the closing quote.
    // On failure only the first 2000 bytes are printed, in case the value was not shortened.
    EXPECT_NE(errors.find("field 'shape': \"" + std::string(80, 'b') + "…\" (8388608 bytes) is not one of"),
              std::string::npos)
        << errors.substr(0, 2000);
    // The bound is 65536 bytes, so a single uncut copy of the value would already exceed it.
    EXPECT_LT(errors.size(), 64u * 1024u) << "no error line quotes the value whole";
}

TEST(QuotedValues, LongQuotesAreCutOnACharactersEdgeAndShortOnesAndApostrophesStay) {
    const std::string longName(100, 'x');
    struct Case {
        std::string line, expected;
    };
    // The apostrophes in "prefab's" and "isn't" must not be taken for opening quotes. An unclosed
    // quote is shortened too, but gets no closing mark.
    const Case cases[] = {
        {"object 'A/B', field 'shape': \"bxo\" is not one of", "object 'A/B', field 'shape': \"bxo\" is not one of"},
        {"the prefab's object 'x' isn't there", "the prefab's object 'x' isn't there"},
        {"no object '" + longName + "' in the scene",
         "no object '" + std::string(80, 'x') + "…' (100 bytes) in the scene"},
        {"unclosed \"" + longName, "unclosed \"" + std::string(80, 'x') + "… (100 bytes)"},
    };
    for (const Case& c : cases) EXPECT_EQ(shortenQuotedValues(c.line), c.expected);
    // The three-byte character fills bytes 80 to 82, so a cut after 80 bytes would split it. The
    // cut moves back to 79, and the length given is 79 + 3 = 82.
    std::string cut = shortenQuotedValues("a '" + std::string(79, 'a') + "\xE4\xB8\xAD' b");
    EXPECT_EQ(cut, "a '" + std::string(79, 'a') + "…' (82 bytes) b") << "a character is never cut in two";
}

}  // namespace
}  // namespace mc
