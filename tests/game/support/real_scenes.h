#pragma once
// The game's own scenes, prefabs and catalogues on a memory store: for tests of what a player
// meets in the shipped content.
#include <optional>
#include <string>

#include "engine/content/text_catalogue.h"
#include "engine/ui/ui_components.h"
#include "game/localisation/DilAyarGame.h"
#include "support/game_fixture.h"

namespace mc::test {

inline const std::string kContent = std::string(MC_SOURCE_ROOT) + "/content";

class RealScenes : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        useGameContent();
        std::vector<std::string> errors;
        TextCatalogue::game().loadFolder(kContent + "/locale", errors);
    }
    void storeLanguage(const char* key) {
        for (const char* k : {"English", "Turkce", "ruski", "isp", "alm", "fra", "cin"}) store->setInt(k, 0);
        store->setInt(key, 1);
    }
    void start(const std::string& sceneName) {
        ASSERT_TRUE(runtime->scenes().loadNow(sceneName)) << runtime->scenes().lastError();
    }
    // Opens every panel at once, as a player would one after another, and lets a frame pass (in
    // which the game may hide some again, as a level hides interact buttons out of their zones).
    void showEveryPanel() {
        scene().forEachObject([](GameObject& o) {
            if (o.getComponent<RectTransform>()) o.setActive(true);
        });
        frames(1);
    }
    // Every fixed text's label that is on screen holds the version of `language`.
    void expectEveryFixedTextIn(Language language) {
        int checked = 0;
        scene().forEachObject([&](GameObject& o) {
            auto* fixed = o.getComponent<DilAyarGame>();
            if (!fixed || !fixed->Text_Text || !fixed->Text_Text->gameObject().activeInHierarchy()) return;
            ASSERT_EQ(fixed->DilnScript ? fixed->DilnScript->chosen() : std::nullopt, language) << o.path();
            EXPECT_EQ(fixed->Text_Text->text, fixed->current()) << o.path() << " in " << languageCode(language);
            ++checked;
        });
        EXPECT_GT(checked, 10);
    }
};

}  // namespace mc::test
