#pragma once

#include "engine/scene/Scene.h"

#include <functional>
#include <memory>

namespace engine {

// What a bound service may implement. The container calls them in binding order (Dispose in reverse), and makes such
// a service when it starts.

struct Initializable {
    virtual ~Initializable() = default;
    virtual void Initialize() = 0;
};

struct Tickable {
    virtual ~Tickable() = default;
    virtual void Tick() = 0;
};

struct Disposable {
    virtual ~Disposable() = default;
    virtual void Dispose() = 0;
};

/// A scene component that binds services, before anything in its scene is injected or created.
class SceneInstaller : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

/// Single instances by type. The project's container lasts the whole run, and is the parent of each scene's.
///
///     container.Bind<Garage, IGarage>().From<Storage, IInput>();  // Garage(Storage&, IInput&), made on first use
///     container.Bind<Clock>().FromScene();
///     container.Fill(_garage, _clock);                            // Ref<IGarage>, Ref<Clock>
///
/// A service is Tracked. If it has an `Inject(Container&)`, that is called once the container has made it.
class Container {
    struct Binding;

public:
    /// Says where the instance of one binding comes from. Left alone, it is default constructed.
    template <class T>
    class Source {
    public:
        Source(Container& container, Binding& binding) : _container(container), _binding(binding) {}

        /// Constructed from these services, passed by reference.
        template <class... Services>
        Source& From() {
            return FromFactory([services = &_container] { return services->Construct<T, Services...>(); });
        }
        Source& FromFactory(std::function<std::shared_ptr<T>()> make) {
            _binding.make = [make = std::move(make)] { return std::shared_ptr<Tracked>(make()); };
            if constexpr (requires(T& service) { service.Inject(_container); })
                _binding.inject = [](Tracked& service, Container& from) { static_cast<T&>(service).Inject(from); };
            return *this;
        }
        /// Something that lives elsewhere; the container does not own it.
        Source& FromInstance(T* instance) {
            return Borrow([kept = Ref<T>(instance)] { return kept.Get(); });
        }
        /// The first such component of the scene, active or not.
        Source& FromScene() {
            return Borrow([] { return Scene::Find<T>(Inactive::Include); });
        }
        /// Resolved when the container starts, whether or not anything asks for it.
        Source& Eager() {
            _binding.eager = true;
            return *this;
        }

    private:
        Source& Borrow(std::function<T*()> find) {
            _binding.make = [find] { return std::shared_ptr<Tracked>(std::shared_ptr<void>(), find()); };
            _binding.inject = nullptr;
            return *this;
        }

        Container& _container;
        Binding& _binding;
    };

    explicit Container(Container* parent = nullptr);
    Container(const Container&) = delete;
    ~Container();

    static Container& Project();
    /// None when no scene is loaded.
    static Container* OfScene();

    /// Binds T as itself and as each of the interfaces.
    template <class T, class... Interfaces>
    Source<T> Bind() {
        return BindAs<T, T, Interfaces...>();
    }

    /// Binds T as the given types only.
    template <class T, class... Types>
    Source<T> BindAs() {
        static_assert(std::derived_from<T, Tracked>, "a service derives from engine::Tracked");
        Binding& binding = Add({{&typeid(Types), Cast<T, Types>}...});
        binding.eager =
            std::derived_from<T, Initializable> || std::derived_from<T, Tickable> || std::derived_from<T, Disposable>;
        Source<T> source(*this, binding);
        if constexpr (std::is_default_constructible_v<T> && !std::derived_from<T, Component>)
            source.template From<>();
        return source;
    }

    /// Throws when nothing is bound as T.
    template <class T>
    T& Resolve() {
        return *Share<T>();
    }
    template <class T>
    T* TryResolve() {
        return static_cast<T*>(Find(typeid(T), false).get());
    }
    /// For a holder that must outlive the container.
    template <class T>
    std::shared_ptr<T> Share() {
        return std::static_pointer_cast<T>(Find(typeid(T), true));
    }
    template <class... Services>
    void Fill(Ref<Services>&... fields) {
        ((fields = &Resolve<Services>()), ...);
    }

    /// Injects every component of a tree, inactive ones too.
    void InjectTree(Object& root);

    // The frame loop calls these.
    void ResolveEager();
    void Initialize();
    void Tick();
    void Dispose();

private:
    struct Contract {
        const std::type_info* type;
        void* (*cast)(Tracked& service);
    };

    struct Binding {
        std::vector<Contract> contracts;
        std::function<std::shared_ptr<Tracked>()> make;
        void (*inject)(Tracked& service, Container& from) = nullptr;
        std::shared_ptr<Tracked> instance;
        Ref<Tracked> alive;
        Tickable* tickable = nullptr;
        bool eager = false;
        bool making = false;

        std::string_view Name() const { return TypeName(*contracts.front().type); }
    };

    template <class T, class As>
    static void* Cast(Tracked& service) {
        return static_cast<As*>(&static_cast<T&>(service));
    }

    template <class T, class... Services>
    std::shared_ptr<T> Construct() {
        return std::make_shared<T>(Resolve<Services>()...);
    }

    Binding& Add(std::vector<Contract> contracts);
    std::shared_ptr<void> Find(const std::type_info& type, bool required);
    Tracked* Realize(Binding& binding);

    Container* _parent;
    std::vector<std::unique_ptr<Binding>> _bindings;
    bool _initialized = false;
};

}  // namespace engine
