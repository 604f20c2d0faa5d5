/*
 * Follows a language choice from a button press down to the words on a label, then checks the
 * parser for the translation files. The scene tests load one small scene, run a frame, and then
 * call DilAyar's handlers or set DilNumber's flags; those flags decide what the label,
 * writeMessage and engineTextInLanguage give out. Translations for messages and engine texts are
 * added to the shared TextCatalogue::game(), while the parser tests fill local catalogues from
 * temporary files that they write and remove themselves.
 */
#include "engine/content/text_catalogue.h"
#include "engine/core/utf8.h"
#include "game/localisation/DilAyar.h"
#include "game/localisation/DilAyarGame.h"
#include "game/localisation/engine_texts.h"
#include "game/localisation/localised_text.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// The label starts as "before", which matches none of its versions, so even the empty Cince text
// proves that a write took place. Wait starts inactive, so the panel can be seen to open. A "."
// binds to the object that holds the component, "S" to the object of that name.
const char* kLanguageScene = R"js({"objects": [
  {"name": "S", "components": [{"type": "DilNumber"}, {"type": "DilAyar", "DilnScript": ".", "PleaseWaitPanel": "Wait"}]},
  {"name": "Wait", "active": false},
  {"name": "Label", "components": [{"type": "Text", "text": "before"},
     {"type": "DilAyarGame", "Text_Text": ".", "DilnScript": "S", "Ingilizce": "NEW GAME", "Turkcee": "YENİ OYUN",
      "Ruski": "НОВАЯ ИГРА", "Ispanyolca": "NUEVA PARTIDA", "Almanca": "NEUES SPIEL", "Fransizca": "NOUVELLE PARTIE",
      "Cince": ""}]}]})js";

using Languages = GameFixture;

TEST_F(Languages, EachButtonChoosesOneLanguageShowsThePanelAndStoresIt) {
    struct Case {
        // A pointer to a member function, so one loop can press each button; it is called with .*
        // on the loaded component.
        void (DilAyar::*handler)();
        const char* key;
        const char* label;
    };
    const Case cases[] = {
        {&DilAyar::EnglishVoid, "English", "NEW GAME"},
        {&DilAyar::TurkishVoid, "Turkce", "YENİ OYUN"},
        {&DilAyar::RuskiVoid, "ruski", "НОВАЯ ИГРА"},
        {&DilAyar::IspanyolcaVoid, "isp", "NUEVA PARTIDA"},
        {&DilAyar::AlmancaVoid, "alm", "NEUES SPIEL"},
        {&DilAyar::FransizcaVoid, "fra", "NOUVELLE PARTIE"},
        {&DilAyar::CinceVoid, "cin", ""},
    };
    // The whole key set is checked after each choice, because choosing a language must also clear
    // the others.
    const char* keys[] = {"English", "Turkce", "ruski", "isp", "alm", "fra", "cin"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        load("L", kLanguageScene);
        frames(1);
        (component<DilAyar>("S").*c.handler)();
        EXPECT_TRUE(scene().find("Wait")->activeSelf());
        frames(1);
        // The default of -1 tells a key that was never written from one written as 0. After
        // IspanyolcaVoid, "isp" must read 1 and the other six must read 0.
        for (const char* k : keys) EXPECT_EQ(store->getInt(k, -1), std::string(k) == c.key ? 1 : 0) << k;
        EXPECT_EQ(component<Text>("Label").text, c.label) << "an empty version writes an empty text";
        // With the frame already run this makes 89 frames since the choice, and the two below make
        // 91, about 1.52 s at 60 frames a second. The panel must close between those two points.
        frames(88);  // 1.48 s after the choice
        EXPECT_TRUE(scene().find("Wait")->activeSelf());
        frames(2);
        EXPECT_FALSE(scene().find("Wait")->activeSelf());
    }
}

// A damaged store's flags are made one-hot as they load: the first flag at 1, or English.
TEST_F(Languages, StoredFlagsLoadOneHot) {
    struct Case {
        const char* name;
        // Keys left out of this list stay absent from the store, so a case also covers a partly
        // written store.
        std::vector<std::pair<const char*, int>> stored;
        Language loaded;
        const char* label;
    };
    // English is stored as 0 in each case, so an English result comes from the repair on loading
    // and not from the stored value. With alm and fra both at 1, German stands first and wins, and
    // fra must drop to 0.
    const Case cases[] = {
        {"none at 1", {{"English", 0}}, Language::English, "NEW GAME"},
        {"two at 1", {{"English", 0}, {"alm", 1}, {"fra", 1}}, Language::German, "NEUES SPIEL"},
        {"a 2 is not a 1", {{"English", 0}, {"isp", 2}}, Language::English, "NEW GAME"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keys from the case before would otherwise remain: alm at 1 from the second case could
        // make the third load as German.
        store->deleteAll();
        for (auto [k, v] : c.stored) store->setInt(k, v);
        load("L", kLanguageScene);
        frames(1);
        DilNumber& flags = component<DilNumber>("S");
        EXPECT_EQ(flags.chosen(), c.loaded);
        int ones = 0;
        // The flags are summed, so a second flag left set beside the chosen one takes the total
        // past 1.
        for (int i = 0; i < kLanguageCount; ++i) ones += flags.flag(static_cast<Language>(i));
        EXPECT_EQ(ones, 1);
        EXPECT_EQ(component<Text>("Label").text, c.label);
        static const Message kHello{"A message that only this test writes."};
        // Nothing here translates this text, yet the call must succeed in German too: a missing
        // translation still writes the English words.
        EXPECT_TRUE(writeMessage(&component<Text>("Label"), &flags, kHello)) << "every message finds its language";
    }
}

TEST_F(Languages, WithNoFlagAMessageKeepsTheLabel) {
    load("L", kLanguageScene);
    frames(1);
    DilNumber& flags = component<DilNumber>("S");
    // Clearing the field directly goes past choose(), which would set another flag. This leaves no
    // language chosen, a state that loading from the store repairs.
    flags.English = 0;
    static const Message kHello{"A message that only this test writes."};
    Text& label = component<Text>("Label");
    label.text = "kept";
    // False means nothing was written, so a caller can tell this from the English fallback, which
    // returns true.
    EXPECT_FALSE(writeMessage(&label, &flags, kHello));
    EXPECT_EQ(label.text, "kept");
}

TEST_F(Languages, AMessageIsWrittenInTheLanguageOfTheMomentAndStaysSo) {
    TextCatalogue::game().add("de", "Mind the gap.", "Vorsicht, Lücke.");
    load("L", kLanguageScene);
    frames(1);
    auto& dns = component<DilNumber>("S");
    // This label belongs to no scene object and has no DilAyarGame, so its text changes only when
    // writeMessage is called.
    Text label;
    static const Message kGap{"Mind the gap."};
    dns.choose(Language::German);
    writeMessage(&label, &dns, kGap);
    EXPECT_EQ(label.text, "Vorsicht, Lücke.");
    dns.choose(Language::English);
    EXPECT_EQ(label.text, "Vorsicht, Lücke.") << "a shown message does not follow a later change";
    writeMessage(&label, &dns, kGap);
    EXPECT_EQ(label.text, "Mind the gap.");
    // Only a "de" entry was added for this text, so French has nothing to find and the message's
    // own words are used.
    dns.choose(Language::French);
    writeMessage(&label, &dns, kGap);
    EXPECT_EQ(label.text, "Mind the gap.") << "a missing translation falls back to English";
}

TEST_F(Languages, TheEnginesOwnTextsFollowTheScenesLanguage) {
    TextCatalogue::game().add("de", "SPACE", "LEERTASTE");
    load("L", kLanguageScene);
    frames(1);
    auto& dns = component<DilNumber>("S");
    dns.choose(Language::German);
    // The function takes the scene and not a DilNumber, so it has to find the language switch
    // itself.
    EXPECT_EQ(engineTextInLanguage(scene(), "SPACE"), "LEERTASTE");
    EXPECT_EQ(engineTextInLanguage(scene(), "F"), "F") << "only named keys are worded";
    dns.choose(Language::English);
    EXPECT_EQ(engineTextInLanguage(scene(), "SPACE"), "SPACE");
    // The next scene has its own language switch, found afresh.
    load("M", kLanguageScene);
    frames(1);
    // The earlier reference belongs to the scene just replaced, so the component is fetched again.
    // That scene was left on English, so LEERTASTE below shows that the new switch is the one
    // read.
    component<DilNumber>("S").choose(Language::German);
    EXPECT_EQ(engineTextInLanguage(scene(), "SPACE"), "LEERTASTE");
}

TEST(TextCatalogueFiles, ParseEscapesContinuationsAndReportBadLines) {
    auto path = std::filesystem::temp_directory_path() / "mc_catalogue_test.po";
    std::ofstream(path) << "# comment\nmsgid \"Say \\\"hi\\\"\"\nmsgstr \"Di \\\"hola\\\"\"\n\n"
                           "msgid \"Two \"\n\"lines\"\nmsgstr \"Dos\\n\"\n\"líneas\"\n\nmsgid \"Empty\"\nmsgstr \"\"\n"
                           "garbage here\n";
    TextCatalogue c;
    std::vector<std::string> errors;
    // One bad line makes the result false, but the entries read before it stay usable, as the
    // lookups below show.
    EXPECT_FALSE(c.loadFile("es", path.string(), errors));
    // An assertion that stops the test, since indexing errors[0] in an empty list would be
    // undefined.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("line 12"), std::string::npos) << errors[0];
    EXPECT_EQ(c.find("es", "Say \"hi\""), "Di \"hola\"");
    // Quoted lines that follow one another are joined with nothing between them, so the space in
    // "Two " is what separates the words.
    EXPECT_EQ(c.find("es", "Two lines"), "Dos\nlíneas");
    EXPECT_EQ(c.find("es", "Empty"), std::nullopt) << "an empty translation counts as missing";
    std::filesystem::remove(path);
}

TEST(TextCatalogueFiles, MalformedUtf8AndOverlongTextsAreRefusedByLine) {
    auto path = std::filesystem::temp_directory_path() / "mc_catalogue_bad_text.po";
    // Two kinds of bad bytes are written: C3 opens a two-byte sequence that 28 cannot complete,
    // and FF never occurs in UTF-8. The long text is one byte over the limit, 4001 against 4000.
    // Binary mode writes the bytes unchanged.
    std::ofstream(path, std::ios::binary) << "msgid \"Good\"\nmsgstr \"Gut\"\n\n"              // lines 1-2
                                             "msgid \"Broken\"\nmsgstr \"Kaput\xC3\x28\"\n\n"  // lines 4-5
                                             "msgid \"Long\"\nmsgstr \"" +
                                                 std::string(kMaxTextBytes + 1, 'x') +
                                                 "\"\n\n"
                                                 "msgid \"\xFF\"\nmsgstr \"id\"\n\n"  // line 10
                                                 "msgid \"After\"\nmsgstr \"Danach\"\n";
    TextCatalogue c;
    std::vector<std::string> errors;
    EXPECT_FALSE(c.loadFile("de", path.string(), errors));
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("line 4: msgstr is not valid UTF-8"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("line 7: msgstr is 4001 bytes long"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("line 10: msgid is not valid UTF-8"), std::string::npos) << errors[2];
    EXPECT_EQ(c.find("de", "Broken"), std::nullopt);
    EXPECT_EQ(c.find("de", "Long"), std::nullopt);
    EXPECT_EQ(c.find("de", "Good"), "Gut");
    EXPECT_EQ(c.find("de", "After"), "Danach") << "a refused entry costs only itself";
    std::filesystem::remove(path);
}

TEST(TextCatalogueFiles, ASecondTranslationOfOneTextIsReportedAndTheFirstKept) {
    auto path = std::filesystem::temp_directory_path() / "mc_catalogue_twice.po";
    std::ofstream(path) << "msgid \"Key required\"\nmsgstr \"Schlüssel erforderlich\"\n\n"  // line 1
                           "msgid \"Upstairs\"\nmsgstr \"Nach oben\"\n\n"
                           "msgid \"Key required\"\nmsgstr \"Schlüssel benötigt\"\n";  // line 7
    TextCatalogue c;
    std::vector<std::string> errors;
    // A repeated msgid within one file fails the load, and the report names both lines so the two
    // wordings can be compared.
    EXPECT_FALSE(c.loadFile("de", path.string(), errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("line 7: msgid \"Key required\" is translated already on line 1"), std::string::npos)
        << errors[0];
    EXPECT_EQ(c.find("de", "Key required"), "Schlüssel erforderlich");
    EXPECT_EQ(c.find("de", "Upstairs"), "Nach oben");
    std::filesystem::remove(path);
}

// A language's texts may be split over files ("de.po", "de.sewer.po"); one text keeps one translation.
TEST(TextCatalogueFiles, ALanguageSplitOverFilesIsOneLanguage) {
    // The process id keeps test runs going on at the same time out of each other's folder, which
    // matters because loadFolder takes in the whole folder.
    auto folder = std::filesystem::temp_directory_path() / ("mc_catalogue_split_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "de.po") << "msgid \"Upstairs\"\nmsgstr \"Nach oben\"\n";
    std::ofstream(folder / "de.sewer.po")
        << "msgid \"CLOSE\"\nmsgstr \"SCHLIESSEN\"\n\nmsgid \"Upstairs\"\nmsgstr \"Nach oben\"\n";
    TextCatalogue c;
    std::vector<std::string> errors;
    // "Upstairs" stands in both files with the same translation, which is accepted. The message is
    // evaluated only on failure, so front() is not called on the empty list of a good load.
    EXPECT_TRUE(c.loadFolder(folder.string(), errors)) << errors.front();
    EXPECT_EQ(c.languages(), std::vector<std::string>{"de"});
    EXPECT_EQ(c.find("de", "CLOSE"), "SCHLIESSEN");
    std::ofstream(folder / "de.school.po") << "msgid \"CLOSE\"\nmsgstr \"ZU\"\n";
    // A new catalogue reads the three files from the start, so the clash over "CLOSE", SCHLIESSEN
    // against ZU, arises within a single loadFolder call.
    TextCatalogue again;
    EXPECT_FALSE(again.loadFolder(folder.string(), errors));
    EXPECT_NE(errors.back().find("\"CLOSE\" is translated otherwise"), std::string::npos) << errors.back();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace mc::test
