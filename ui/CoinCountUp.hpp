#pragma once

// One step of the coin box's count-up for a gain: how far the shown number moves and how long
// to wait, in seconds of scaled game time, before moving it.
struct CoinCountUpStep {
    long long step = 0;
    double wait = 0;
};

// A gain of N coins moves N / 100 (truncated) every 1 / N s, about a hundred steps. A gain of
// 1 to 99 would move by 0 and never arrive, so it moves by 1 every 1 / N s instead: a count-up
// of about a second. A gain of 0 or less has no count-up: `step` is 0.
CoinCountUpStep coinCountUpStep(int coins);
