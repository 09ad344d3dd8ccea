/*
 * Collects the types marked with IGlobalBindable and binds them in one call, so no list is kept
 * here.
 */
#include "foundation/di/ProjectInstaller.h"

#include "foundation/commons/di/DiHelper.h"
#include "foundation/di/IGlobalBindable.h"

namespace Pendra::Di {

void ProjectInstaller::InstallBindings(engine::Container& container) {
    using BrellumCommons::Di::DiHelper;
    DiHelper::BindEach(container, DiHelper::GetTypesFromAssemblies<IGlobalBindable>());
}

}  // namespace Pendra::Di
