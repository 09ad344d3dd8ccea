/*
 * Logs entry and exit with the class of the actual state, because typeid of a polymorphic object
 * is resolved at run time.
 */
#include "foundation/states/StateBase.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

using namespace engine;

namespace Infrastructure {

void StateBase::Enter() {
    Log::Info(Format("Enter State {0}", TypeName(typeid(*this))));
}

void StateBase::Exit() {
    Log::Info(Format("Exit State {0}", TypeName(typeid(*this))));
}

}  // namespace Infrastructure
