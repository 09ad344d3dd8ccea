/*
 * Finds services by type, makes them on first request and runs their start, ticks and disposal. A
 * lookup goes through the container's own bindings in order and then to the parent. ResolveEager
 * has to come before Initialize, which reaches only services that are already made.
 */
#include "engine/scene/Container.h"

#include <algorithm>

namespace engine {

Container::Container(Container* parent) : _parent(parent) {}

Container::~Container() {
    // Releases the last bound first, an order that the vector's own destructor does not promise.
    while (!_bindings.empty())
        _bindings.pop_back();
}

Container::Binding& Container::Add(std::vector<Contract> contracts) {
    return *_bindings.emplace_back(std::make_unique<Binding>(Binding{.contracts = std::move(contracts)}));
}

Tracked* Container::Realize(Binding& binding) {
    // A binding whose source found nothing stays without a service, so the next request tries
    // again.
    if (binding.alive || !binding.make)
        return binding.alive;
    // If A needs B and B needs A, the second entry for A arrives while it is still being made, and
    // throws.
    if (std::exchange(binding.making, true))
        throw std::logic_error(Format("{0} depends on itself.", binding.Name()));
    try {
        binding.instance = binding.make();
    } catch (...) {
        // Cleared so that a later request can try again, instead of being taken for a cycle.
        binding.making = false;
        throw;
    }
    binding.making = false;
    binding.alive = binding.instance.get();
    binding.tickable = dynamic_cast<Tickable*>(binding.alive.Get());
    // It can already be found, so two services may inject each other.
    if (binding.alive && binding.inject)
        binding.inject(*binding.alive, *this);
    return binding.alive;
}

std::shared_ptr<void> Container::Find(const std::type_info& type, bool required) {
    // By index, since making a service may add bindings and move the vector's storage; each
    // Binding itself stays where it is.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        Binding& binding = *_bindings[i];
        const auto contract =
            std::ranges::find_if(binding.contracts, [&](const Contract& it) { return *it.type == type; });
        // A binding that yields no service is passed over, so a later one or the parent may
        // answer. The pointer returned shares ownership with the instance but points at the
        // requested type.
        if (contract != binding.contracts.end())
            if (Tracked* service = Realize(binding))
                return {binding.instance, contract->cast(*service)};
    }
    if (_parent)
        return _parent->Find(type, required);
    if (required)
        throw std::logic_error(Format("Unable to resolve {0}.", TypeName(type)));
    return nullptr;
}

void Container::InjectTree(Object& root) {
    // Caught for each component, so that one failure does not keep the rest from being injected.
    for (Component* component : root.GetAllInChildren<Component>(Inactive::Include)) {
        try {
            component->Inject(*this);
        } catch (const std::exception& error) {
            Log::Error(Format("Cannot inject {0} on {1}: {2}", component->ClassName(), component->Owner().Path(),
                              error.what()));
        }
    }
}

void Container::ResolveEager() {
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        Binding& binding = *_bindings[i];
        Log::Guarded([&] {
            if (binding.eager && !Realize(binding))
                Log::Error(Format("Unable to resolve {0}.", binding.Name()));
        });
    }
}

void Container::Initialize() {
    if (std::exchange(_initialized, true))
        return;
    for (std::size_t i = 0; i < _bindings.size(); ++i)
        if (auto* service = dynamic_cast<Initializable*>(_bindings[i]->alive.Get()))
            Log::Guarded([&] { service->Initialize(); });
}

void Container::Tick() {
    // The flag is read again at each step, so a service that disposes the container in its Tick
    // ends the pass.
    for (std::size_t i = 0; _initialized && i < _bindings.size(); ++i)
        if (const Binding& binding = *_bindings[i]; binding.tickable && binding.alive)
            Log::Guarded([&] { binding.tickable->Tick(); });
}

void Container::Dispose() {
    _initialized = false;
    for (std::size_t i = _bindings.size(); i-- > 0;)
        if (auto* service = dynamic_cast<Disposable*>(_bindings[i]->alive.Get()))
            Log::Guarded([&] { service->Dispose(); });
}

}  // namespace engine
