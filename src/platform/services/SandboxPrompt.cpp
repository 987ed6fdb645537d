/*
 * Hands a prompt to the installed presenter, or answers for the player without one.
 */
#include "platform/services/SandboxPrompt.h"

#include "platform/system/Later.h"
#include "platform/system/PerRun.h"

namespace tessel {
namespace {

struct Sheets : Tracked {
    SandboxPrompt::Presenter presenter;
};

PerRun<Sheets> sheets;

}  // namespace

void SandboxPrompt::Show(Answer answer) const {
    if (sheets->presenter) return sheets->presenter(*this, std::move(answer));
    // The name is copied, as the prompt may be gone by then. An empty `choices` makes at() throw.
    Later::NextFrame(&*sheets, [answer, first = choices.at(0).name] { answer(first); });
}

void SandboxPrompt::SetPresenter(Presenter presenter) {
    sheets->presenter = std::move(presenter);
}

}  // namespace tessel
