#pragma once

#include "engine/scene/Container.h"

#include <memory>
#include <vector>

namespace Utils {

/// Keeps disposables and disposes them together, in the order in which they were added.
class Disposables : public engine::Disposable {
public:
    using Entry = std::shared_ptr<engine::Disposable>;

    Disposables() = default;
    explicit Disposables(std::vector<Entry> disposables) : _disposables(std::move(disposables)) {}

    /// Ignores an empty entry and one that is listed already.
    void Add(Entry disposable);
    void Remove(const Entry& disposable);
    /// Keeps the list, so a second call disposes every entry again.
    void Dispose() override;

private:
    std::vector<Entry> _disposables;
};

}  // namespace Utils
