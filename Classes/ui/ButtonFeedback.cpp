/*
 * Answers a press with a sound and a two-step scale action.
 */
#include "ui/ButtonFeedback.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Node.h"

void ButtonFeedback::playSound() { eng::AudioPlayer::instance().playEffect(kSound, false); }

eng::Action* ButtonFeedback::bounceAction(const Bounce& shape, float rest) {
    // Both targets are absolute scales: a rest of 0.5 dips to 0.4 by default, then ends at 0.5.
    return eng::Sequence::create(eng::ScaleTo::create(shape.downSeconds, shape.squeeze * rest),
                                 eng::ScaleTo::create(shape.upSeconds, rest));
}

void ButtonFeedback::bounce(eng::Node* button, const Bounce& shape, float rest) {
    if (button) button->runAction(bounceAction(shape, rest));
}

void ButtonFeedback::press(eng::Node* button, const Bounce& shape, float rest) {
    // Plays even when the button is null.
    playSound();
    bounce(button, shape, rest);
}
