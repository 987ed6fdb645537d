/*
 * Plays sounds for clicks, for toggles that turn on, and for clips chosen by index.
 */
#include "ui/interaction/InteractionSounds.h"

#include "app/audio/AudioManager.h"
#include "platform/scene/widgets/Toggle.h"

namespace tessel {

void SoundInteractable::OnCreated() {
    button = qobject_cast<Button*>(parentItem());
    // The button's own click sound is turned off, or it would be heard along with this one.
    if (button) button->clickSound = false;
}

void SoundInteractable::OnActivated() {
    if (auto* toggle = qobject_cast<Toggle*>(button)) {
        listening.Add(toggle->OnValueChanged, this, &SoundInteractable::PlayToggleSound);
    } else if (button) {
        // First, since another listener may close the screen and so end this one.
        listening.AddToFirst(button->OnClick, this, &SoundInteractable::PlaySound);
    }
}

void SoundInteractable::PlaySound() {
    AudioManager::Play(sound);
}

void SoundInteractable::PlayToggleSound(bool isOn) {
    // The last value is stored on every call, so false, true, true, false, true sounds twice: at
    // the first true and at the last.
    if (!std::exchange(toggleLastValue, isOn) && isOn) PlaySound();
}

void PlaySound::Play(int index) {
    AudioManager* audio = AudioManager::Instance();
    if (audio && index >= 0 && index < clips.size()) audio->PlayOneShootAudio(clips[index], volume);
}

}  // namespace tessel
