/*
 * Listens for menu changes while active, and on each one switches all listed objects by whether
 * the chosen menu is current.
 */
#include "ui/effects/ParticleControls.h"

#include "ui/navigation/MenuManager.h"

namespace tessel {

void ParticleActivaterByMenu::OnActivated() {
    listening.Add(MenuManager::OnMenuChangeEvent(), this, &ParticleActivaterByMenu::UpdateObjects);
}

void ParticleActivaterByMenu::UpdateObjects() {
    for (QQuickItem* object : gos) Scene::SetActive(object, MenuManager::CurrentMenu() == activatedMenu);
}

}  // namespace tessel
