/*
 * Builds a working top bar on an object the caller supplies: first the handler, then five hidden
 * children, then a text below three of them, and last the links from the handler's fields to these
 * widgets. Everything is created in the world of that object, and the rig keeps only references,
 * so it must not be used after that world is gone.
 */
#pragma once
#include "platform/object.hpp"
#include "platform/ui/text.hpp"
#include "platform/world.hpp"
#include "ui/TopBarHandler.hpp"

namespace testing_support {

// The top bar with every widget it names as a child of its object, the panels hidden and the
// coin number authored as "0", as the splash scene has it.
struct TopBarRig {
    explicit TopBarRig(engine::Object& on)
        : root(on),
          handler(on.addComponent<TopBarHandler>()),
          coinBox(child("CoinBox", false)),
          messagePanel(child("MessagePanel", false)),
          showingAdPanel(child("ShowingAdPanel", false)),
          tapContinuePanel(child("TapContinuePanel", false)),
          blackPanel(child("BlackPanel", false)),
          messageText(textOn(messagePanel)),
          coinsText(textOn(coinBox)),
          countDownText(textOn(showingAdPanel)) {
        coinsText.setText("0");
        handler.CoinBox = coinBox;
        handler.MessagePanel = messagePanel;
        handler.ShowingAdPanel = showingAdPanel;
        handler.TapContinuePanel = tapContinuePanel;
        handler.BlackPanel = blackPanel;
        handler.MessageText = messageText;
        handler.CoinsText = coinsText;
        handler.CountDownText = countDownText;
    }

    // Initialisation follows this order: root comes first because child() reads it, and each panel
    // precedes the text parented to it.
    engine::Object& root;
    TopBarHandler& handler;
    engine::Object& coinBox;
    engine::Object& messagePanel;
    engine::Object& showingAdPanel;
    engine::Object& tapContinuePanel;
    engine::Object& blackPanel;
    engine::Text& messageText;
    engine::Text& coinsText;
    engine::Text& countDownText;

private:
    engine::Object& child(const char* name, bool active) {
        engine::Object& o = root.world().createObject(name, root);
        o.setActive(active);
        return o;
    }
    // All three text objects are named "Text", so only their parent tells them apart.
    engine::Text& textOn(engine::Object& parent) {
        return root.world().createObject("Text", parent).addComponent<engine::Text>();
    }
};

}  // namespace testing_support
