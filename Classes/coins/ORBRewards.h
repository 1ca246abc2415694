#pragma once
// The coin wallet and the daily care bonus popup.
//
// Wallet: "TotalCoins" in the settings store, reached only through getCoins / EarnCoins /
// DeductCoins; no copy in memory. DeductCoins does not check the balance: callers do.
//
// Popup: five day cards on an arc (10, 25, 50, 100, 150 coins); only today's card (the
// "isEnabled%d" index of today's day of month) can be tapped, once, and pays its amount with a
// burst of coin particles and a flying amount, then the popup shrinks away. The close button
// pays nothing. The title adds the popup at z-order 10000 with tag 123 and sets
// `isOpenReward`; both close paths clear it and make the title the Java side's main screen
// again. Positions in design points.

#include "engine/core/Layer.h"

#include <array>

namespace eng {
class Label;
class LabelBMFont;
class MenuItemImage;
class Node;
class ParticleSystem;
class Scene;
}  // namespace eng

class CalendarDate;

class ORBRewards : public eng::Layer {
public:
    // --- wallet -------------------------------------------------------------------------------
    static int getCoins();
    static void EarnCoins(int coins);
    static void DeductCoins(int coins);

    // --- popup --------------------------------------------------------------------------------
    static ORBRewards* create();
    static eng::Scene* scene();
    bool init() override;

    void ActionOnDays(eng::Node* item);
    void CloseAction(eng::Node* item);
    void ClosePopup(float dt);
    void DaysEffect();
    void StopDaysEffect();
    void HideMore(float dt);

    static constexpr int kTag = 123;          // on the title
    static constexpr int kZOrder = 10000;
    static constexpr int kBackdropTag = 1;
    static constexpr int kCloseTag = 9999;
    static constexpr int kCards = 5;
    static constexpr int kAmounts[kCards] = {10, 25, 50, 100, 150};

    // Today's card (0..4) as read from "isEnabled%d" at build.
    int todaysCard() const { return today_; }
    // How a card shows its day: collected before (a tick), missed (greyed), today (glowing),
    // still to come (plain).
    enum class DayState { Collected, Missed, Today, Coming };
    DayState dayState(int k) const { return states_[static_cast<size_t>(k)]; }
    // The pulsing glow behind today's card.
    eng::Node* todaysGlow() const { return glow_; }
    eng::MenuItemImage* card(int k) const { return cards_[static_cast<size_t>(k)]; }
    eng::MenuItemImage* closeButton() const { return close_; }
    eng::Node* titleLabel() const { return title_; }
    eng::Node* bottomLabel() const { return bottom_; }
    eng::Node* dayLabel(int k) const { return dayLabels_[static_cast<size_t>(k)]; }
    eng::Node* amountLabel(int k) const { return amountLabels_[static_cast<size_t>(k)]; }
    eng::Label* flyingAmount() const { return flying_; }
    eng::ParticleSystem* particles() const { return particles_; }

protected:
    ORBRewards() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void addBackdropAndPanel();
    void addCloseButton();
    void addTitle();
    void addCards();
    void decorateCard(int k);
    void readDayStates(const CalendarDate* now);
    void showDayState(int k);
    void addFlyingAmount();
    void addCardMenu();
    void addBottom();
    void addParticles();
    void leaveTitleInFront();

    int today_ = 0;
    std::array<DayState, kCards> states_{};
    eng::Node* glow_ = nullptr;
    // Children of this layer (or of its menu); non-owning.
    std::array<eng::MenuItemImage*, kCards> cards_{};
    std::array<eng::Node*, kCards> dayLabels_{};
    std::array<eng::Node*, kCards> amountLabels_{};
    eng::MenuItemImage* close_ = nullptr;
    eng::Node* title_ = nullptr;
    eng::Node* bottom_ = nullptr;
    eng::Label* flying_ = nullptr;
    eng::ParticleSystem* particles_ = nullptr;
};
