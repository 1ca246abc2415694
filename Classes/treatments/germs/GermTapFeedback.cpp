/*
 * Turns kills and finger lifts into stars, sounds and praise, following one row of GermTapRules.
 * create() must come first to set the row and the star. germKilled() sets hit_, and the next
 * fingerLifted() reads it to tell a hit from a miss and then clears it.
 */
#include "treatments/germs/GermTapFeedback.h"

#include "kit/PlayVocal.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/platform/Platform.h"

namespace germs {

void GermTapFeedback::create(eng::Node* layer, const GermTapRules* rules) {
    rules_ = rules;
    star_.create(layer, rules ? rules->starZ : 0);
}

void GermTapFeedback::germKilled(const eng::Vec2& germPosition) {
    star_.killFlash(germPosition);
    hit_ = true;
    // Without a row the star has still flashed and the hit is recorded, so the coming lift is not
    // taken for a miss.
    if (!rules_) return;
    eng::AudioPlayer& audio = eng::AudioPlayer::instance();
    if (rules_->praiseBeforeKillSound) {
        // The odds must not be 0, and the draw must be below them or praise would never come. Odds
        // of 7 give one kill in seven.
        if (arc4random() % rules_->appreciationOdds == rules_->appreciationDraw) PlayVocal::RandomAppreciation();
        audio.playEffect(rules_->killSound, false);
    } else {
        audio.playEffect(rules_->killSound, false);
        if (arc4random() % rules_->appreciationOdds == rules_->appreciationDraw) PlayVocal::RandomAppreciation();
    }
}

void GermTapFeedback::fingerLifted(const eng::Vec2& touchPoint) {
    if (!hit_) {
        star_.missFlash(touchPoint);
        if (rules_) eng::AudioPlayer::instance().playEffect(rules_->missSound, false);
    }
    hit_ = false;
    if (rules_ && rules_->logsLift) logLift(touchPoint);
}

void GermTapFeedback::logLift(const eng::Vec2& touchPoint) {
    // %1f prints six decimals, so x 12.5 appears as 12.500000*POSX.
    eng::log("\n%1f*POSX,%1f*POSY", touchPoint.x, touchPoint.y);
}

}  // namespace germs
