#include "coins/ORBRewards.h"

#include "coins/DailyBonusTexts.h"
#include "coins/DailyBonusWindow.h"
#include "frame/CalendarDate.h"
#include "frame/GameGlobals.h"
#include "frame/JavaBridge.h"
#include "frame/NavigationState.h"
#include "frame/SettingsKeys.h"
#include "ui/ButtonFeedback.h"
#include "ui/DimBackdrop.h"

#include "engine/actions/Actions.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/OutlinedLabel.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShrinkToFit.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Menu.h"
#include "engine/ui/WindowBackdrop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The boxes the localised texts must stay inside (design points): the title between the
// panel's upper corner stars, the bottom line between its lower ones, a day label on its card.
const eng::Size kTitleBox(520, 80);
const eng::Size kBottomBox(500, 86);
const eng::Size kDayLabelBox(110, 80);
constexpr float kCoinGap = 2.0f;

// The coin is round and turns: it covers a circle of half its picture's size.
float coinRadius(const eng::Node* coin) {
    const eng::Size size = coin->getContentSize();
    return std::max(size.width, size.height) / 2;
}

struct CardPlace {
    eng::Vec2 position;
    float startRotation;
    float rotationAfterTap;
    eng::Vec2 burst;
};

// The first card's burst sits 50 left of and 90 above the card itself.
const CardPlace kPlaces[ORBRewards::kCards] = {
    {{183, 394}, -55, -40, {183 - 50, 394 + 90}},
    {{274, 493}, -35, -20, {341, 517}},
    {{389, 522}, 0, 0, {507, 551}},
    {{501, 486}, 35, 20, {673, 513}},
    {{595, 398}, 55, 40, {822, 420}},
};

// The cards are drawn at 0.8: at full size the outer two, turned by 55 degrees, reach past the
// panel's edges.
constexpr float kCardScale = 0.8f;
// A tapped card sinks slowly to 0.8 of its size and comes back.
constexpr Bounce kCardBounce{0.5f, 0.8f, 0.5f};

const eng::Color3B kRed{255, 0, 0};
// The title's face, size and outline, the same in every language.
const char* const kTitleFont = "Babycakes";
constexpr float kTitleSize = 36;
constexpr float kTitleOutline = 4;
// A missed day's card and its writing are greyed to this.
const eng::Color3B kMissedGrey{150, 150, 150};
const eng::Color3B kTickGreen{46, 158, 68};
// The English day labels and bottom line are a bitmap font of white letters with a dark navy
// edge and a soft shadow; the other languages' get the same edge drawn, as thick for their size
// (4 points at 48).
eng::OutlineStyle letteringLike(float fontSize) {
    eng::OutlineStyle style;
    style.fill = eng::colors::white;
    style.outline = {43, 43, 85};
    style.shadow = {30, 30, 50};
    style.width = fontSize * 4.0f / 48.0f;
    style.shadowOffset = {0.0f, -fontSize * 2.0f / 48.0f};
    return style;
}
constexpr float kWobbleDegrees = 5.0f;
constexpr float kHopSeconds = 100000.0f;  // a hop of 10 points every second, for a day and more
constexpr int kHops = 100000;
const eng::Vec2 kFarAway(1.5455544e9f, 4.5454545e10f);
const eng::Vec2 kParked(100000, 1000000);

std::string format(const char* pattern, int value) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// The slow drift-and-hop the title and the bottom line run for as long as the popup lives.
eng::Action* hopping() {
    return eng::JumpBy::create(kHopSeconds, eng::Vec2(517, 187), 10, kHops);
}

}  // namespace

// --- wallet -----------------------------------------------------------------------------------

int ORBRewards::getCoins() { return eng::SettingsStore::instance().getInt(keys::TotalCoins); }

void ORBRewards::EarnCoins(int coins) {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setInt(keys::TotalCoins, getCoins() + coins);
    store.flush();
}

void ORBRewards::DeductCoins(int coins) {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setInt(keys::TotalCoins, getCoins() - coins);
    store.flush();
}

// --- popup ------------------------------------------------------------------------------------

ORBRewards* ORBRewards::create() { return eng::createAutoreleased<ORBRewards>(); }

eng::Scene* ORBRewards::scene() { return eng::sceneWith<ORBRewards>(); }

bool ORBRewards::init() {
    if (!eng::Layer::init()) return false;
    setTouchEnabled(true);
    // Drawing order: the flying amount sits under the cards (it rises out from behind today's
    // card) and the bottom line over them.
    addBackdropAndPanel();
    addCloseButton();
    addTitle();
    addCards();
    addFlyingAmount();
    addCardMenu();
    addBottom();
    DaysEffect();
    cards_[static_cast<size_t>(today_)]->setEnabled(true);
    addParticles();
    schedule(&ORBRewards::HideMore, 0.2f);
    return true;
}

void ORBRewards::addBackdropAndPanel() {
    // A button without a handler: it only swallows the touches meant for the screen below.
    eng::WindowBackdrop* backdrop = ui::dimBackdrop("Complete_PopupBg.png", [](eng::Node*) {});
    backdrop->setTag(kBackdropTag);
    backdrop->setPosition(384, 512);
    eng::Menu* menu = eng::Menu::create(backdrop);
    menu->setPosition(0, 0);
    addChild(menu);

    eng::Sprite* panel = eng::Sprite::create("Rewards_POPUP.png");
    panel->setPosition(392, 481);
    addChild(panel);
}

void ORBRewards::addCloseButton() {
    close_ = eng::MenuItemImage::create("Rewards_CLOSE.png", "Rewards_CLOSE.png",
                                        [this](eng::Node* item) { CloseAction(item); });
    close_->setTag(kCloseTag);
    close_->setPosition(682, 823);
    close_->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(0.5f, 0.7f),
        eng::Spawn::create(eng::RotateBy::create(1.0f, 360), eng::ScaleTo::create(1.0f, 1.0f)))));
}

void ORBRewards::addTitle() {
    const DailyBonusTexts& texts = DailyBonusTexts::forLanguage(LanguageID);
    // Every language's title in the same outlined face, weight and size (English used to be a
    // bitmap font, the others a thinner face at half its size).
    eng::OutlineStyle style;
    style.fill = kRed;
    style.width = kTitleOutline;
    eng::OutlinedLabel* title = eng::OutlinedLabel::create(texts.title, kTitleFont, kTitleSize, style);
    eng::shrinkToFit(title, kTitleBox);
    title->setPosition(texts.bitmapFont ? 400 : 415, 751);
    title_ = title;
    title_->runAction(hopping());
    addChild(title_);
}

void ORBRewards::addBottom() {
    const DailyBonusTexts& texts = DailyBonusTexts::forLanguage(LanguageID);
    if (texts.bitmapFont) {
        bottom_ = eng::LabelBMFont::create(texts.bottom, "font.fnt", 1000, eng::TextAlign::Center);
    } else {
        bottom_ = eng::OutlinedLabel::create(texts.bottom, "Babycakes", texts.bottomFontSize,
                                             letteringLike(texts.bottomFontSize));
        eng::shrinkToFit(bottom_, kBottomBox);
    }
    bottom_->setPosition(386, 199);
    bottom_->runAction(hopping());
    addChild(bottom_);
}

void ORBRewards::addCards() {
    for (int k = 0; k < kCards; ++k) {
        eng::MenuItemImage* card = eng::MenuItemImage::create("Rewards_DAY1.png", "Rewards_DAY1.png",
                                                              [this](eng::Node* item) { ActionOnDays(item); });
        card->setAnchorPoint({0.5f, 0.1f});
        card->setTag(k);
        card->setEnabled(false);
        cards_[static_cast<size_t>(k)] = card;
    }
    // Today's card by its index in the window, as the first launch wrote it.
    CalendarDate* now = CalendarDate::createWithCurrentTime();
    const int dayOfMonth = now ? now->getDay() : 0;
    today_ = eng::SettingsStore::instance().getInt(keyWithNumber(keys::isEnabled, dayOfMonth));
    if (today_ < 0 || today_ >= kCards) {
        eng::log("ORBRewards: day index %d out of the window, card 0 stands for today", today_);
        today_ = 0;
    }
    cards_[static_cast<size_t>(today_)]->setNormalImage(eng::Sprite::create("Rewards_TODAY.png"));
    readDayStates(now);
    for (int k = 0; k < kCards; ++k) {
        eng::MenuItemImage* card = cards_[static_cast<size_t>(k)];
        card->setPosition(kPlaces[k].position);
        card->setRotation(kPlaces[k].startRotation);
        card->setScale(kCardScale);
        decorateCard(k);
        showDayState(k);
    }
}

namespace {

// A thick stroke from `a` to `b` as a quad.
std::vector<eng::Vec2> stroke(const eng::Vec2& a, const eng::Vec2& b, float halfWidth) {
    const float dx = b.x - a.x, dy = b.y - a.y, length = std::sqrt(dx * dx + dy * dy);
    const float nx = -dy / length * halfWidth, ny = dx / length * halfWidth;
    return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
}

// A collected day's badge: a green tick on a white disc.
eng::Node* tickBadge(const eng::Vec2& at) {
    eng::DrawNode* badge = eng::DrawNode::create();
    const eng::Color4F green{kTickGreen.r / 255.0f, kTickGreen.g / 255.0f, kTickGreen.b / 255.0f, 1.0f};
    badge->drawDot(at, 22, green);
    badge->drawDot(at, 18, eng::Color4F{1, 1, 1, 1});
    const eng::Vec2 left{at.x - 10, at.y + 1}, bottom{at.x - 3, at.y - 8}, right{at.x + 11, at.y + 10};
    badge->drawPolygon(stroke(left, bottom, 3.5f), green, green);
    badge->drawPolygon(stroke(bottom, right, 3.5f), green, green);
    badge->drawDot(bottom, 3.5f, green);
    return badge;
}

}  // namespace

// A day before today was collected when the popup opened on it (the popup opens once a day,
// with that day's card to tap); otherwise it was missed.
void ORBRewards::readDayStates(const CalendarDate* now) {
    const DailyBonusWindow::Dates window =
        now ? DailyBonusWindow::fromStore(*now) : DailyBonusWindow::Dates{};
    eng::SettingsStore& store = eng::SettingsStore::instance();
    for (int k = 0; k < kCards; ++k) {
        DayState& state = states_[static_cast<size_t>(k)];
        if (k == today_) state = DayState::Today;
        else if (k > today_) state = DayState::Coming;
        else {
            const int day = window[static_cast<size_t>(k)].day;
            state = store.getBool(keyWithNumber(keys::isRewardsOpenToday, day)) ? DayState::Collected
                                                                                  : DayState::Missed;
        }
    }
}

void ORBRewards::showDayState(int k) {
    eng::MenuItemImage* card = cards_[static_cast<size_t>(k)];
    const eng::Size size = card->getContentSize();
    switch (states_[static_cast<size_t>(k)]) {
        case DayState::Collected:
            card->addChild(tickBadge({size.width - 30, size.height - 32}), 2);
            break;
        case DayState::Missed:
            card->setColor(kMissedGrey);
            for (eng::Node* child : card->getChildren()) {
                auto* outlined = dynamic_cast<eng::OutlinedLabel*>(child);
                (outlined ? outlined->fillLabel() : child)->setColor(kMissedGrey);
            }
            break;
        case DayState::Today: {
            // A soft copy of the card, a little larger, pulsing behind it.
            eng::Sprite* glow = eng::Sprite::create("Rewards_TODAY.png");
            glow->setPosition(size.width / 2, size.height / 2);
            glow->setScale(1.16f);
            glow->setColor(eng::Color3B{255, 240, 150});
            glow->setOpacity(90);
            glow->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::FadeTo::create(0.7f, 220), eng::FadeTo::create(0.7f, 90))));
            card->addChild(glow, -1);
            glow_ = glow;
            break;
        }
        case DayState::Coming:
            break;
    }
}

// The close button and the five cards share one menu.
void ORBRewards::addCardMenu() {
    std::vector<eng::MenuItem*> items{close_};
    items.insert(items.end(), cards_.begin(), cards_.end());
    eng::Menu* menu = eng::Menu::createWithItems(items);
    menu->setPosition(0, 0);
    addChild(menu);
}

void ORBRewards::decorateCard(int k) {
    eng::MenuItemImage* card = cards_[static_cast<size_t>(k)];
    const eng::Size size = card->getContentSize();
    const DailyBonusTexts& texts = DailyBonusTexts::forLanguage(LanguageID);
    const std::string day = format(texts.dayFormat, k + 1);
    eng::Node* dayLabel = nullptr;
    if (texts.bitmapFont) {
        dayLabel = eng::LabelBMFont::create(day, "font.fnt", 100, eng::TextAlign::Center);
        dayLabel->setScale(0.7f);
    } else {
        dayLabel = eng::OutlinedLabel::create(day, "Cookies", 35, letteringLike(35));
        eng::shrinkToFit(dayLabel, kDayLabelBox);
    }
    dayLabel->setPosition(size.width / 2, size.height / 2 + 20);
    card->addChild(dayLabel);
    dayLabels_[static_cast<size_t>(k)] = dayLabel;

    eng::Sprite* coin = eng::Sprite::create("Rewards_DAY_COIN.png");
    coin->setPosition(size.width / 3, size.height / 6);
    coin->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, 60)));
    card->addChild(coin);

    eng::LabelBMFont* amount = eng::LabelBMFont::create(std::to_string(kAmounts[k]), "font.fnt", 10,
                                                        eng::TextAlign::Center);
    amount->setScale(0.5f);
    // Centred at (width / 2 + 15); an amount too wide for that ("100", "150") moves right just
    // enough to clear the spinning coin instead of running over it.
    const float halfWidth = amount->getContentSize().width * amount->getScaleX() / 2;
    const float clearOfCoin = coin->getPositionX() + coinRadius(coin) + kCoinGap + halfWidth;
    amount->setPosition(std::max(size.width / 2 + 15, clearOfCoin), size.height / 6);
    card->addChild(amount);
    amountLabels_[static_cast<size_t>(k)] = amount;
}

void ORBRewards::addFlyingAmount() {
    flying_ = eng::Label::create("", "Babycakes", 50);
    flying_->setScale(0);
    flying_->setColor(kRed);
    flying_->setPosition(396, 326);
    addChild(flying_);
}

void ORBRewards::addParticles() {
    particles_ = eng::ParticleSystem::create("ParticleCoinTap.plist");
    particles_->setScale(1);
    particles_->setPosition(kParked);
    addChild(particles_, 1000);
}

void ORBRewards::DaysEffect() {
    for (eng::MenuItemImage* card : cards_) {
        card->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::RotateBy::create(0.5f, -kWobbleDegrees), eng::RotateBy::create(0.5f, 0),
            eng::RotateBy::create(0.5f, kWobbleDegrees), eng::RotateBy::create(0.5f, 0))));
    }
}

void ORBRewards::StopDaysEffect() {
    for (int k = 0; k < kCards; ++k) {
        cards_[static_cast<size_t>(k)]->stopAllActions();
        cards_[static_cast<size_t>(k)]->setRotation(kPlaces[k].rotationAfterTap);
    }
}

void ORBRewards::ActionOnDays(eng::Node* item) {
    const int k = item ? item->getTag() : -1;
    if (k < 0 || k >= kCards) return;
    ButtonFeedback::playSound();
    StopDaysEffect();
    eng::MenuItemImage* card = cards_[static_cast<size_t>(k)];
    ButtonFeedback::bounce(card, kCardBounce, kCardScale);
    card->setEnabled(false);
    EarnCoins(kAmounts[k]);

    particles_->setPosition(kPlaces[k].burst);
    particles_->resetSystem();

    flying_->setString(std::to_string(kAmounts[k]));
    flying_->setPosition(card->getPosition());
    flying_->runAction(eng::Sequence::create(
        eng::ScaleTo::create(0.2f, 1.0f),
        eng::Spawn::create(eng::MoveTo::create(1.0f, eng::Vec2(card->getPositionX(), 768)),
                           eng::FadeOut::create(1.0f))));
    scheduleOnce(&ORBRewards::ClosePopup, 1.0f);
}

void ORBRewards::ClosePopup(float) {
    unschedule(&ORBRewards::HideMore);
    runAction(eng::ScaleTo::create(0.3f, 0.0f));
    leaveTitleInFront();
}

void ORBRewards::CloseAction(eng::Node* item) {
    if (!item || item->getTag() != kCloseTag) return;
    unschedule(&ORBRewards::HideMore);
    ButtonFeedback::playSound();
    setPosition(kFarAway);
    leaveTitleInFront();
}

// Both close paths hand the screen back to the title: more-games button, main-screen flag.
void ORBRewards::leaveTitleInFront() {
    JavaBridge::instance().showMore();
    NavigationState::dailyBonusClosed();
    JavaBridge::instance().setMainScreen(true);
}

void ORBRewards::HideMore(float) { JavaBridge::instance().hideMore(); }
