/*
 * Fills the scene's container. The GuiController is taken from the scene, not constructed, and
 * presenters are gathered by DiHelper, where one that fails to bind does not stop the rest.
 */
#include "foundation/commons/di/CommonInstaller.h"

#include "foundation/commons/di/DiHelper.h"
#include "foundation/commons/events/EventDispatcher.h"
#include "foundation/commons/gui/GuiController.h"
#include "foundation/commons/safe_area/SafeAreaController.h"

namespace BrellumCommons::Di {

void CommonInstaller::InstallBindings(engine::Container& container) {
    container.Bind<EventDispatcher>();
    container.Bind<GuiSystem::GuiController>().FromScene().Eager();
    container.Bind<SafeArea::SafeAreaController>();
    DiHelper::BindEach(container, DiHelper::GetTypesFromAssemblies<GuiSystem::IBindablePresenter>());
}

}  // namespace BrellumCommons::Di
