// The daily care bonus: the five-day window, once a day, today's card pays once, close pays
// nothing, and the back key.

#include "support/HubGame.h"
#include "support/ScreenshotCheck.h"
#include "support/KeptStore.h"

#include "coins/DailyBonusWindow.h"
#include "coins/LabelCoins.h"
#include "coins/ORBRewards.h"
#include "frame/CalendarDate.h"
#include "frame/GameGlobals.h"
#include "frame/SettingsKeys.h"
#include "hub/HelloWorld.h"

#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include "engine/render/DrawNode.h"
#include "engine/render/OutlinedLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

ORBRewards* popupOn(HubGame& game) {
    HelloWorld* title = game.title();
    return title ? dynamic_cast<ORBRewards*>(title->getChildByTag(HelloWorld::kRewardsTag)) : nullptr;
}

HubBoot firstLaunchOn(const std::string& now, const std::string& store) {
    HubBoot boot;
    boot.now = now;
    boot.storePath = store;
    boot.bonusSeen = false;
    return boot;
}

struct WindowDay {
    const char* now;
    int card;  // -1: no popup
};

// Boots a first launch on `start`, then one run per listed day, each a fresh process.
void playWindow(const char* start, const std::vector<WindowDay>& days) {
    KeptStore kept;
    { HubGame first(firstLaunchOn(start, kept.path())); }
    for (const WindowDay& day : days) {
        HubGame game(firstLaunchOn(day.now, kept.path()));
        ORBRewards* popup = popupOn(game);
        if (day.card < 0) {
            EXPECT_EQ(popup, nullptr) << day.now;
            EXPECT_EQ(isOpenReward, 0) << day.now;
            continue;
        }
        ASSERT_NE(popup, nullptr) << day.now;
        EXPECT_EQ(popup->todaysCard(), day.card) << day.now;
        EXPECT_EQ(isOpenReward, 1);
        EXPECT_EQ(game.java().calls().back().method, "mainScreenFalse");
        for (int k = 0; k < ORBRewards::kCards; ++k)
            EXPECT_EQ(popup->card(k)->isEnabled(), k == day.card) << day.now << " card " << k;
    }
}

TEST(DailyBonus, WindowFromThe29thOfAThirtyDayMonth) {
    playWindow("2026-04-29 09:00:00", {{"2026-04-29 18:00:00", -1},  // already shown this morning
                                       {"2026-04-30 10:00:00", 1},
                                       {"2026-05-01 10:00:00", 2},
                                       {"2026-05-02 10:00:00", 3},
                                       {"2026-05-02 11:00:00", -1},  // once a day
                                       {"2026-05-03 10:00:00", 4},
                                       {"2026-05-04 10:00:00", -1},
                                       {"2026-05-29 10:00:00", -1},
                                       {"2026-06-01 10:00:00", -1}});
}

TEST(DailyBonus, WindowFrom29DecemberRunsIntoTheNextYear) {
    playWindow("2026-12-29 09:00:00", {{"2026-12-30 10:00:00", 1},
                                       {"2026-12-31 10:00:00", 2},
                                       {"2027-01-01 10:00:00", 3},
                                       {"2027-01-02 10:00:00", 4},
                                       {"2027-01-03 10:00:00", -1},
                                       {"2027-12-29 10:00:00", -1}});
}

TEST(DailyBonus, WindowDatesTable) {
    struct Case { int d0, m0, y0; const char* now; BonusDate last; BonusDate third; };
    const Case cases[] = {
        {30, 4, 2026, "2026-04-30 10:00:00", {4, 5, 2026}, {2, 5, 2026}},
        {29, 2, 2028, "2028-02-29 10:00:00", {4, 3, 2028}, {2, 3, 2028}},
        {27, 2, 2026, "2026-02-27 10:00:00", {3, 3, 2026}, {1, 3, 2026}},
        {10, 3, 2026, "2026-03-10 10:00:00", {14, 3, 2026}, {12, 3, 2026}},
        {31, 12, 2026, "2026-12-31 10:00:00", {4, 1, 2027}, {2, 1, 2027}},
    };
    for (const Case& c : cases) {
        eng::Clock::setFixed(c.now);
        CalendarDate* today = CalendarDate::createWithCurrentTime();
        const DailyBonusWindow::Dates dates = DailyBonusWindow::compute(c.d0, c.m0, c.y0, *today);
        EXPECT_EQ(dates[0], (BonusDate{c.d0, c.m0, c.y0})) << c.now;
        EXPECT_EQ(dates[2], c.third) << c.now;
        EXPECT_EQ(dates[4], c.last) << c.now;
        eng::AutoreleasePool::instance().drain();
    }
    eng::Clock::useRealTime();
}

TEST(DailyBonus, TodaysCardPaysItsAmountOnce) {
    KeptStore kept;
    { HubGame first(firstLaunchOn("2026-03-10 09:00:00", kept.path())); }
    HubGame game(firstLaunchOn("2026-03-12 09:00:00", kept.path()));  // card 2, 50 coins
    ORBRewards* popup = popupOn(game);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->todaysCard(), 2);
    EXPECT_EQ(ORBRewards::getCoins(), 800);
    game.wait(0.5);
    game.tapNode(popup->card(2));
    EXPECT_EQ(ORBRewards::getCoins(), 850);
    EXPECT_FALSE(popup->card(2)->isEnabled());
    EXPECT_EQ(popup->flyingAmount()->getString(), "50");
    EXPECT_TRUE(popup->particles()->isActive());
    EXPECT_FLOAT_EQ(popup->particles()->getPositionX(), 507);
    EXPECT_FLOAT_EQ(popup->card(0)->getRotation(), -40);
    EXPECT_FLOAT_EQ(popup->card(4)->getRotation(), 40);
    game.tapNode(popup->card(2));
    EXPECT_EQ(ORBRewards::getCoins(), 850);
    game.java().clear();
    game.wait(1.5);
    EXPECT_FLOAT_EQ(popup->getScale(), 0);
    EXPECT_EQ(popup->getParent(), game.title());  // stays, invisible
    EXPECT_EQ(isOpenReward, 0);
    EXPECT_EQ(game.java().count("mainScreenTrue"), 1u);
    EXPECT_EQ(game.java().count("showMore"), 1u);
    // The more-games button is kept hidden while the popup is up, and not after.
    EXPECT_GE(game.java().count("hideMore"), 4u);
    game.java().clear();
    game.wait(1.0);
    EXPECT_EQ(game.java().count("hideMore"), 0u);
    EXPECT_EQ(eng::SettingsStore::instance().getInt(keys::TotalCoins), 850);
}

// The collected popup stays on the title scaled to 0; it must not keep swallowing taps.
TEST(DailyBonus, TitleAnswersAgainAfterTodaysCardIsCollected) {
    KeptStore kept;
    { HubGame first(firstLaunchOn("2026-04-30 09:00:00", kept.path())); }
    HubGame game(firstLaunchOn("2026-05-02 09:00:00", kept.path()));
    ORBRewards* popup = popupOn(game);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->todaysCard(), 2);
    game.wait(0.5);
    game.tapNode(popup->card(2));
    game.wait(1.5);
    ASSERT_FLOAT_EQ(popup->getScale(), 0);
    EXPECT_EQ(ORBRewards::getCoins(), 850);

    game.tapNode(game.title()->soundButton());
    EXPECT_EQ(isPlaySound, 0);
    game.tapNode(game.title()->languageButton());
    EXPECT_EQ(isOpenMultiLanguage, 1);
    game.back();
    EXPECT_EQ(isOpenMultiLanguage, 0);
    game.wait(0.5);
    game.tapNode(game.title()->playButton());
    game.wait(2.5);
    EXPECT_NE(game.hub(), nullptr);
}

// The window rectangle a node covers, from its content's corners.
eng::Rect onWindowRect(const eng::Node* node) {
    const eng::Size size = node->getContentSize();
    const eng::Vec2 a = node->convertToWorldSpace({0, 0});
    const eng::Vec2 b = node->convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The popup's backdrop covers the whole surface inside the title's squeezed layer, so the
// title's top row cannot be reached under it (the chooser would throw the day's bonus away).
TEST(DailyBonus, TheBackdropCoversEverySurfaceAndSwallowsTheTopRow) {
    const eng::Size surfaces[] = {{1080, 1920}, {540, 960}, {720, 1280}, {800, 1280}, {768, 1024}, {1536, 2048}};
    for (const eng::Size surface : surfaces) {
        SCOPED_TRACE(std::to_string(surface.width) + "x" + std::to_string(surface.height));
        KeptStore kept;
        HubBoot boot = firstLaunchOn("2026-03-10 09:00:00", kept.path());
        boot.surface = surface;
        HubGame game(boot);
        ORBRewards* popup = popupOn(game);
        ASSERT_NE(popup, nullptr);
        const eng::Node* backdrop = game.harness().findByTag(ORBRewards::kBackdropTag, popup);
        ASSERT_NE(backdrop, nullptr);
        const eng::Rect covered = onWindowRect(backdrop);
        EXPECT_LE(covered.minX(), 0.0f);
        EXPECT_LE(covered.minY(), 0.0f);
        EXPECT_GE(covered.maxX(), 768.0f);
        EXPECT_GE(covered.maxY(), 1024.0f);
        game.wait(1.6);  // the title's top row has slid in
        game.tapNode(game.title()->languageButton());
        game.tapNode(game.title()->miniGamesButton());
        EXPECT_EQ(isOpenMultiLanguage, 0);
        EXPECT_EQ(isOpenMiniLevel, 0);
        EXPECT_EQ(isOpenReward, 1);
    }
}

// In every language the title stays between the panel's upper stars, the bottom line between
// its lower stars and above its border, and each day label on its card.
// The first launch's popup in each of the eleven languages, chosen as the app's own popup does.
void inEveryLanguage(const std::function<void(int language, ORBRewards* popup)>& check) {
    for (int language = 0; language <= 10; ++language) {
        SCOPED_TRACE(language);
        KeptStore kept;
        HubBoot boot = firstLaunchOn("2026-03-10 09:00:00", kept.path());
        boot.ints = {{"IsSeTLanguageManually", 1}, {"LanguageTag", language}};
        HubGame game(boot);
        ORBRewards* popup = popupOn(game);
        ASSERT_NE(popup, nullptr);
        check(language, popup);
    }
}

TEST(DailyBonus, EveryLanguagesTextsStayInsideThePanel) {
    inEveryLanguage([](int language, ORBRewards* popup) {
        const eng::Rect title = popup->titleLabel()->boundingBox();
        EXPECT_NE(dynamic_cast<eng::OutlinedLabel*>(popup->titleLabel()), nullptr);
        EXPECT_GE(title.minX(), 140.0f);
        EXPECT_LE(title.maxX(), 690.0f);
        // The English line is a bitmap label laid out in a 1000-point box with room for
        // descenders; its letters already sit between the stars.
        if (language != 10) {
            // drawn with the edge the English bitmap font has
            EXPECT_NE(dynamic_cast<eng::OutlinedLabel*>(popup->bottomLabel()), nullptr);
            EXPECT_NE(dynamic_cast<eng::OutlinedLabel*>(popup->dayLabel(0)), nullptr);
            const eng::Rect bottom = popup->bottomLabel()->boundingBox();
            EXPECT_GE(bottom.minX(), 130.0f);
            EXPECT_LE(bottom.maxX(), 642.0f);
            EXPECT_GE(bottom.minY(), 155.0f);
        }
        for (int k = 0; k < ORBRewards::kCards; ++k) {
            const eng::Node* card = popup->card(k);
            // The turned card stays within the panel picture (392 +- 360).
            EXPECT_GE(card->boundingBox().minX(), 32.0f) << "card " << k;
            EXPECT_LE(card->boundingBox().maxX(), 752.0f) << "card " << k;
            for (const eng::Node* child : card->getChildren()) {
                if (child == popup->todaysGlow()) continue;  // the glow stands out around today's card
                const eng::Rect box = child->boundingBox();
                EXPECT_GE(box.minX(), 0.0f) << "card " << k;
                EXPECT_LE(box.maxX(), card->getContentSize().width) << "card " << k;
            }
        }
    });
}

// The title is one outlined face at one size in every language: English was a bitmap font
// twice the height of the others' thin face. Only the letter-spaced English line is a little
// wider than the room between the stars and is drawn a little smaller.
TEST(DailyBonus, TheTitleHasOneFaceAndSizeInEveryLanguage) {
    std::vector<float> heights;
    inEveryLanguage([&heights](int language, ORBRewards* popup) {
        ASSERT_NE(dynamic_cast<eng::OutlinedLabel*>(popup->titleLabel()), nullptr);
        EXPECT_GE(popup->titleLabel()->getScale(), 0.9f) << "shrunk to fit";
        // the Latin and Cyrillic titles share their line height, so it shows their size
        const bool latinOrCyrillic = language == 1 || language == 2 || language == 3 || language == 4 ||
                                     language == 7 || language == 10;
        if (latinOrCyrillic) {
            heights.push_back(popup->titleLabel()->getContentSize().height * popup->titleLabel()->getScale());
        }
    });
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    EXPECT_LE(*high / *low, 1.12f);
}

// Days before today show whether they were collected (a tick) or missed (greyed); today's card
// glows; the days to come are plain.
TEST(DailyBonus, CollectedMissedTodayAndComingDaysLookDifferent) {
    KeptStore kept;
    { HubGame first(firstLaunchOn("2026-03-10 09:00:00", kept.path())); }  // day 0 opened
    { HubGame second(firstLaunchOn("2026-03-12 09:00:00", kept.path())); }  // day 2; day 1 missed
    HubGame game(firstLaunchOn("2026-03-13 09:00:00", kept.path()));       // today: day 3
    ORBRewards* popup = popupOn(game);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->todaysCard(), 3);
    using State = ORBRewards::DayState;
    const State expected[ORBRewards::kCards] = {State::Collected, State::Missed, State::Collected, State::Today,
                                                State::Coming};
    auto hasTick = [](const eng::Node* card) {
        for (const eng::Node* child : card->getChildren()) {
            if (dynamic_cast<const eng::DrawNode*>(child)) return true;
        }
        return false;
    };
    for (int k = 0; k < ORBRewards::kCards; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(popup->dayState(k), expected[k]);
        const eng::Node* card = popup->card(k);
        EXPECT_EQ(hasTick(card), expected[k] == State::Collected);
        EXPECT_EQ(card->getColor() != eng::colors::white, expected[k] == State::Missed);
    }
    ASSERT_NE(popup->todaysGlow(), nullptr);
    EXPECT_EQ(popup->todaysGlow()->getParent(), popup->card(3));
    const int before = popup->todaysGlow()->getOpacity();
    game.wait(0.5);
    EXPECT_NE(popup->todaysGlow()->getOpacity(), before) << "the glow pulses";
    shootDrawnScreen(screenshotIn("coins", "daily_bonus_days"));
}

// Three-digit amounts are wider than the room the card leaves right of its coin.
TEST(DailyBonus, EveryAmountStaysClearOfItsCoinAndOnItsCard) {
    KeptStore kept;
    HubGame game(firstLaunchOn("2026-03-10 09:00:00", kept.path()));
    ORBRewards* popup = popupOn(game);
    ASSERT_NE(popup, nullptr);
    for (int k = 0; k < ORBRewards::kCards; ++k) {
        SCOPED_TRACE(ORBRewards::kAmounts[k]);
        const eng::Node* card = popup->card(k);
        const eng::Rect amount = popup->amountLabel(k)->boundingBox();
        const eng::Node* coin = nullptr;
        for (const eng::Node* child : card->getChildren()) {
            if (dynamic_cast<const eng::Sprite*>(child)) coin = child;
        }
        ASSERT_NE(coin, nullptr);
        EXPECT_GE(amount.minX(), coin->getPositionX() + coin->getContentSize().width / 2);
        EXPECT_LE(amount.maxX(), card->getContentSize().width);
        // Never left of its own place, beside the coin.
        EXPECT_GE(popup->amountLabel(k)->getPositionX(), card->getContentSize().width / 2 + 15);
    }
}

TEST(DailyBonus, CloseButtonPaysNothing) {
    KeptStore kept;
    HubGame game(firstLaunchOn("2026-03-10 09:00:00", kept.path()));
    ORBRewards* popup = popupOn(game);
    ASSERT_NE(popup, nullptr);
    game.wait(0.5);
    EXPECT_GE(game.java().count("hideMore"), 2u);  // every 0.2 s
    game.tapNode(popup->closeButton());
    EXPECT_EQ(ORBRewards::getCoins(), 800);
    EXPECT_EQ(isOpenReward, 0);
    EXPECT_GT(popup->getPositionX(), 1e9f);
    EXPECT_EQ(game.plays("other button.mp3"), 1u);
    // The title's own buttons answer again.
    game.wait(2.0);
    game.tapNode(game.title()->soundButton());
    EXPECT_EQ(isPlaySound, 0);
}

// Children draw in the order they were added: the flying amount under the cards' menu, the
// bottom line over it.
TEST(DailyBonus, FlyingAmountDrawsUnderTheCardsAndTheBottomLineOver) {
    KeptStore kept;
    HubGame game(firstLaunchOn("2026-03-10 09:00:00", kept.path()));
    ORBRewards* popup = popupOn(game);
    ASSERT_NE(popup, nullptr);
    const std::vector<eng::Node*>& children = popup->getChildren();
    auto indexOf = [&children](const eng::Node* node) {
        return std::find(children.begin(), children.end(), node) - children.begin();
    };
    const eng::Node* menu = popup->card(0)->getParent();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(popup->closeButton()->getParent(), menu);
    const auto menuAt = indexOf(menu);
    ASSERT_LT(menuAt, static_cast<long>(children.size()));
    EXPECT_LT(indexOf(popup->titleLabel()), menuAt);
    EXPECT_LT(indexOf(popup->flyingAmount()), menuAt);
    EXPECT_GT(indexOf(popup->bottomLabel()), menuAt);
    EXPECT_LT(indexOf(popup->bottomLabel()), static_cast<long>(children.size()));
}

TEST(DailyBonus, BackKeyClosesThePopupFirst) {
    KeptStore kept;
    HubGame game(firstLaunchOn("2026-03-10 09:00:00", kept.path()));
    ASSERT_NE(popupOn(game), nullptr);
    game.back();
    EXPECT_EQ(popupOn(game), nullptr);
    EXPECT_EQ(isOpenReward, 0);
    EXPECT_EQ(game.java().count("getInstance"), 0u);
    EXPECT_EQ(ORBRewards::getCoins(), 800);
}

TEST(Wallet, EarnDeductAndTheCounter) {
    HubGame game;
    HelloWorld* title = game.title();
    EXPECT_EQ(ORBRewards::getCoins(), 800);
    EXPECT_EQ(title->coins()->totalLabel()->getString(), "800");
    ORBRewards::EarnCoins(50);
    EXPECT_EQ(ORBRewards::getCoins(), 850);
    game.wait(1.0 / 60);
    EXPECT_EQ(title->coins()->totalLabel()->getString(), "850");
    ORBRewards::DeductCoins(1000);
    EXPECT_EQ(ORBRewards::getCoins(), -150);
    game.wait(1.0 / 60);
    EXPECT_EQ(title->coins()->totalLabel()->getString(), "-150");
    // The coin spins 10 degrees every 0.3 s.
    const float before = title->coins()->coin()->getRotation();
    game.wait(0.3);
    EXPECT_NEAR(title->coins()->coin()->getRotation() - before, 10.0f, 0.6f);
}

}  // namespace
