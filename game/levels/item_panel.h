#pragma once
// An item panel with its icon: the full-screen picture of an item just taken (closed by its own
// button) and the small on-screen picture of the item held. The level script builds one from its
// fields where it needs it:
//
//     ItemPanel card() const { return {CardPanel, A3KeycardImage}; }
//     void LevelBodrum::KeycardVoid() { card().take({Keycard, KeycardHand, KeycardCollider}); Keycardint = 1; }
//     void LevelBodrum::CardPanelOffVoid() { card().close(); }
//
// The held-item flag is the level's own field (its type and name differ from level to level).
#include <initializer_list>

#include "engine/core/component.h"

namespace mc {

struct ItemPanel {
    Ref<GameObject> panel;
    Ref<GameObject> icon;  // unset: the item is not shown as held

    // The pickup: the item leaves the world with its interact button and zone object, the panel
    // and the icon show. The panel stays until close().
    void take(std::initializer_list<Ref<GameObject>> leavingTheWorld) const;
    void close() const;
    // The start-up hiding sequence: a scene built with the panel and icon showing hides both.
    void hide() const;
};

}  // namespace mc
