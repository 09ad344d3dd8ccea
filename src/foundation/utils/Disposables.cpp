/*
 * Edits and walks one list of shared pointers, where entries are matched by pointer, not by
 * content.
 */
#include "foundation/utils/Disposables.h"

#include <algorithm>

namespace Utils {

void Disposables::Add(Entry disposable) {
    if (disposable && std::ranges::find(_disposables, disposable) == _disposables.end())
        _disposables.push_back(std::move(disposable));
}

void Disposables::Remove(const Entry& disposable) {
    if (const auto found = std::ranges::find(_disposables, disposable); found != _disposables.end())
        _disposables.erase(found);
}

void Disposables::Dispose() {
    // Walks a copy, so an entry may call Add or Remove while it is being disposed.
    for (const Entry& disposable : std::vector(_disposables))
        if (disposable)
            disposable->Dispose();
}

}  // namespace Utils
