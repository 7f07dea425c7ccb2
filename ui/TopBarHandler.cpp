#include "ui/TopBarHandler.hpp"

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "core/Audio.hpp"
#include "core/Coins.hpp"
#include "core/StaticVariables.hpp"
#include "menus/StoreHandler.hpp"
#include "platform/authoring_error.hpp"
#include "platform/content/registry.hpp"
#include "platform/world.hpp"
#include "ui/CoinCountUp.hpp"
#include "ui/SoundHandler.hpp"

namespace {

constexpr double kMessageSeconds = 1.5;
constexpr double kBlackSeconds = 0.3;

// The whole number a label starts with; none when it does not start with one.
std::optional<long long> leadingNumber(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(begin, &end, 10);
    if (end == begin || errno == ERANGE)
        return std::nullopt;
    return value;
}

// A label that does not start with a number has nothing to count up from.
bool shownBelowSaved(const engine::Text& label) {
    const std::optional<long long> shown = leadingNumber(label.text);
    return shown && *shown < StaticVariables::TotalCoins();
}

}  // namespace

void TopBarHandler::start() {
    // Also when another top bar is registered: its routines must outlive the scene either way.
    world().dontDestroyOnLoad(object());
}

void TopBarHandler::ToggleBar(bool toggle) {
    CoinBox->setActive(toggle);
    showSavedTotal();
}

void TopBarHandler::showSavedTotal() {
    CoinsText->setText(std::to_string(StaticVariables::TotalCoins()));
}

void TopBarHandler::playCoinSound(bool loop) {
    if (SoundHandler* sound = SoundHandler::Instance())
        sound->PlayAudio(Audio::Coin, loop);
}

void TopBarHandler::ShowMessage(const std::string& message) {
    MessagePanel->setActive(true);
    MessageText->setText(message);
    startRoutine(CloseMessage(static_cast<float>(kMessageSeconds)));
}

engine::Routine TopBarHandler::CloseMessage(float time) {
    co_await engine::WaitForSecondsRealtime{time};
    MessagePanel->setActive(false);
}

void TopBarHandler::AddCoins(int coins) {
    // Saved before anything is shown, so a count-up cut short loses nothing.
    coins::addSaved(coins);
    startRoutine(AddCoinsTimed(coins));
}

engine::Routine TopBarHandler::AddCoinsTimed(int coins) {
    (void)*CoinsText;  // missing: reported before the sound starts looping
    playCoinSound(true);
    const CoinCountUpStep step = coinCountUpStep(coins);
    if (step.step > 0) {
        // The label is read again after every wait: another count-up, or ToggleBar, may have
        // moved it meanwhile (or its scene gone with it).
        while (CoinsText && shownBelowSaved(*CoinsText)) {
            co_await engine::WaitForSeconds{step.wait};
            if (!CoinsText)
                break;
            if (const std::optional<long long> shown = leadingNumber(CoinsText->text))
                CoinsText->setText(std::to_string(*shown + step.step));
        }
    }
    // Also corrects an overshoot of the last step. The looping sound ends even when the label
    // has gone.
    engine::guarded("TopBarHandler.AddCoins", [&] { showSavedTotal(); });
    playCoinSound(false);
}

void TopBarHandler::ShowAdCountDown(int count) {
    startRoutine(ShowAdCountDownTimed(count));
}

engine::Routine TopBarHandler::ShowAdCountDownTimed(int count) {
    world().setTimeScale(0);
    ShowingAdPanel->setActive(true);
    for (int i = count; i > 0; --i) {
        CountDownText->setText("SHOWING AD IN: " + std::to_string(i));
        co_await engine::WaitForSecondsRealtime{1};
    }
    BlackPanel->setActive(true);
    co_await engine::WaitForSecondsRealtime{kBlackSeconds};
    BlackPanel->setActive(false);
    TapContinuePanel->setActive(true);
    ShowingAdPanel->setActive(false);
}

void TopBarHandler::BacktoGame() {
    world().setTimeScale(1);
    BlackPanel->setActive(false);
    ShowingAdPanel->setActive(false);
    TapContinuePanel->setActive(false);
}

void TopBarHandler::ShowStore() {
    if (StoreHandler* store = StoreHandler::Instance())
        store->ToggleStore(true);
}

void TopBarHandler::describe(engine::TypeBuilder<TopBarHandler>& t) {
    t.field("CoinBox", &TopBarHandler::CoinBox);
    t.field("MessagePanel", &TopBarHandler::MessagePanel);
    t.field("ShowingAdPanel", &TopBarHandler::ShowingAdPanel);
    t.field("TapContinuePanel", &TopBarHandler::TapContinuePanel);
    t.field("BlackPanel", &TopBarHandler::BlackPanel);
    t.field("MessageText", &TopBarHandler::MessageText);
    t.field("CoinsText", &TopBarHandler::CoinsText);
    t.field("CountDownText", &TopBarHandler::CountDownText);
    t.op<&TopBarHandler::ToggleBar>("ToggleBar");
    t.op<&TopBarHandler::ShowMessage>("ShowMessage");
    t.op<&TopBarHandler::AddCoins>("AddCoins");
    t.op<&TopBarHandler::ShowAdCountDown>("ShowAdCountDown");
    t.op<&TopBarHandler::BacktoGame>("BacktoGame");
    t.op<&TopBarHandler::ShowStore>("ShowStore");
}

static const engine::Registration<TopBarHandler> registration("TopBarHandler");
