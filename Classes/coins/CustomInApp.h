#pragma once
// The doctor's tools, bought once with coins: the unlock flag ("ToolInApp1") and the purchase.

class CustomInApp {
public:
    static constexpr int kToolsPrice = 1500;

    // Whether the tools are unlocked.
    static bool checkInApp1();
    // With at least `price` coins: unlocks the tools, takes the coins and answers true (the
    // store is flushed). With fewer: changes nothing and answers false.
    static bool PurchaseInApp1(int price);
};
