// The pause popup on its own: built hidden with its wallet, opened with its bounce and sound,
// every button answering with its tag, and the game over's Quit-only form.

#include "MiniGameSupport.h"

#include "minigames/MiniGamePausePopup.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Layer.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Where a finger lands on the middle of `node`.
eng::Vec2 centreOf(const eng::Node* node) {
    // The middle is taken in the node's own space and then converted, so the positions and scales
    // of its parents are counted in.
    const eng::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

// The base class runs first, so the layer and the 1234 coins are in place before the popup is
// built on them. The callback only records the tag of the item tapped, or -1 for none; it closes
// nothing, so one test can tap several buttons in turn.
struct PopupStage : PartStage {
    PopupStage() : PartStage(1234) {
        popup.build(*layer, 50, {550, 760}, [this](eng::Node* item) { heard.push_back(item ? item->getTag() : -1); });
    }
    // The cast is unchecked: it holds only for a button that is a direct child of its menu.
    eng::Menu* menuOf(eng::MenuItemImage* button) const { return static_cast<eng::Menu*>(button->getParent()); }
    MiniGamePausePopup popup;
    std::vector<int> heard;
};

TEST(MiniGamePausePopup, IsBuiltHiddenOverThePlayWithTheWallet) {
    PopupStage stage;
    eng::Layer* layer = stage.popup.layer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), stage.layer);
    EXPECT_EQ(layer->getZOrder(), 50);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(layer->isTouchEnabled());
    EXPECT_FALSE(stage.popup.coinPanel()->isVisible());
    EXPECT_FLOAT_EQ(stage.popup.coinPanel()->getPositionX(), 550);
    EXPECT_FLOAT_EQ(stage.popup.coinPanel()->getPositionY(), 760);
    EXPECT_EQ(stage.popup.coinLabel()->getString(), "1234");
}

TEST(MiniGamePausePopup, OpensWithABounceAndItsSoundAndHides) {
    PopupStage stage;
    // Without this the panel would be hidden from the start, and the check that opening hides it
    // would prove nothing.
    stage.popup.showCoinPanel();  // as a game over before would have left it
    stage.popup.open();
    EXPECT_TRUE(stage.popup.layer()->isVisible());
    EXPECT_TRUE(stage.popup.layer()->isTouchEnabled());
    EXPECT_FALSE(stage.popup.coinPanel()->isVisible());
    EXPECT_EQ(stage.harness.audio().countPlays(MiniGamePausePopup::kPopupSound), 1u);
    const std::vector<eng::Node*> bouncing = {stage.popup.box(), stage.popup.closeButton(), stage.popup.resumeButton(),
                                              stage.popup.restartButton(), stage.popup.quitButton()};
    // Read before any time passes, so this is the bounce's starting scale; 0.6 seconds later each
    // node must be back at exactly 1.
    for (eng::Node* node : bouncing) EXPECT_FLOAT_EQ(node->getScale(), 0.8f);
    stage.harness.advance(0.6);
    for (eng::Node* node : bouncing) EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
    stage.popup.hide();
    EXPECT_FALSE(stage.popup.layer()->isVisible());
    EXPECT_FALSE(stage.popup.layer()->isTouchEnabled());
}

TEST(MiniGamePausePopup, EachButtonAnswersWithItsTagWhileEnabled) {
    PopupStage stage;
    stage.popup.open();
    // Lets the bounce finish, so the taps land on buttons at their full size and final place.
    stage.harness.advance(0.6);
    // Close and resume share one tag, so tapping the four in this order must be heard as close,
    // close, restart, quit.
    const struct {
        eng::MenuItemImage* button;
        int tag;
    } buttons[] = {{stage.popup.closeButton(), MiniGamePausePopup::kCloseTag},
                   {stage.popup.resumeButton(), MiniGamePausePopup::kCloseTag},
                   {stage.popup.restartButton(), MiniGamePausePopup::kRestartTag},
                   {stage.popup.quitButton(), MiniGamePausePopup::kQuitTag}};
    std::vector<int> expected;
    for (const auto& row : buttons) {
        const eng::Vec2 at = centreOf(row.button);
        stage.harness.tap(at.x, at.y);
        expected.push_back(row.tag);
    }
    EXPECT_EQ(stage.heard, expected);

    stage.popup.enableButtons(false);
    for (const auto& row : buttons) EXPECT_FALSE(stage.menuOf(row.button)->isEnabled());
    // The first round already left a quit tag here, which would fail the loop below.
    stage.heard.clear();
    const eng::Vec2 quit = centreOf(stage.popup.quitButton());
    stage.harness.tap(quit.x, quit.y);
    for (int tag : stage.heard) EXPECT_NE(tag, MiniGamePausePopup::kQuitTag);  // the backdrop may hear it, Quit not
}

TEST(MiniGamePausePopup, TheGameOverKeepsOnlyQuitLowerDown) {
    PopupStage stage;
    stage.popup.reveal();
    stage.popup.leaveOnlyQuit();
    // Each of these sits in a menu apart from Quit's; that is what lets them be hidden and
    // disabled while Quit stays usable.
    for (eng::MenuItemImage* gone : {stage.popup.closeButton(), stage.popup.resumeButton(), stage.popup.restartButton()}) {
        EXPECT_FALSE(stage.menuOf(gone)->isVisible());
        EXPECT_FALSE(stage.menuOf(gone)->isEnabled());
    }
    eng::Menu* quit = stage.menuOf(stage.popup.quitButton());
    EXPECT_TRUE(quit->isVisible());
    EXPECT_TRUE(quit->isEnabled());
    // The height belongs to the menu, not to the button inside it.
    EXPECT_FLOAT_EQ(quit->getPositionY(), 350);
    EXPECT_TRUE(stage.popup.layer()->isVisible());
    EXPECT_EQ(stage.harness.audio().countPlays(MiniGamePausePopup::kPopupSound), 0u);  // reveal is silent
}

}  // namespace
