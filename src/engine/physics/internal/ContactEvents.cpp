/*
 * Turns the solver's contact points into enter, stay and exit callbacks for listening objects.
 * Gather reads the dispatcher's manifolds into one view per listener and thing touched, then
 * compares these with the views kept from its previous call and queues a message for what changed
 * or goes on. Deliver runs the callbacks later and empties the queue, so messages from several
 * Gathers pile up until it is called.
 */
#include "engine/physics/internal/ContactEvents.h"

#include "engine/physics/internal/Body.h"
#include "engine/physics/internal/Fixture.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace engine::physics {
namespace {

Object& ObjectOf(const Fixture& fixture) {
    return fixture.AttachedBody() ? fixture.AttachedBody()->Owner() : fixture.Owner().Owner();
}

btVector3 VelocityOf(const Fixture& fixture, const btVector3& point) {
    return fixture.AttachedBody() ? fixture.AttachedBody()->VelocityBeforeStep(point) : Zero;
}

bool IsAwake(const Fixture& fixture) {
    return fixture.AttachedBody() && fixture.AttachedBody()->IsAwake();
}

// Bullet's normal points from the second body to the first, so a positive impulse along it pushes
// the first away. Both friction directions count, as Dynamics turns on the second.
btVector3 ImpulseOnFirst(const btManifoldPoint& point) {
    return point.m_normalWorldOnB * point.m_appliedImpulse +
           point.m_lateralFrictionDir1 * point.m_appliedImpulseLateral1 +
           point.m_lateralFrictionDir2 * point.m_appliedImpulseLateral2;
}

}  // namespace

void ContactEvents::Gather(btDispatcher& dispatcher) {
    _viewsBefore.swap(_views);
    _views.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        Read(*dispatcher.getManifoldByIndexInternal(i));

    // The solver also holds points that are merely near. A contact begins when one of them pushes.
    std::erase_if(_views, [&](const View& view) { return view.strongestImpulse <= 0 && !Holds(_viewsBefore, view); });

    // Exits are queued ahead of enters and stays. The two references are tested before Holds,
    // which dereferences them.
    for (const View& view : _viewsBefore)
        if (view.listener && view.other && !Holds(_views, view)) {
            // Carries only who was touched: contacts and impulse stay empty.
            const Collision ended{view.collision.collider, view.collision.body, view.collision.object};
            _messages.push_back({Receiver(*view.listener), &ContactListener::OnCollisionExit, ended});
        }
    // A pair at rest keeps its view but gets no stay message, so falling asleep does not look like
    // an exit.
    for (const View& view : _views) {
        if (!Holds(_viewsBefore, view))
            _messages.push_back({Receiver(*view.listener), &ContactListener::OnCollisionEnter, view.collision});
        else if (view.awake)
            _messages.push_back({Receiver(*view.listener), &ContactListener::OnCollisionStay, view.collision});
    }
}

void ContactEvents::Read(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        const Fixture& first = Fixture::Of(*manifold.getBody0(), point.m_index0);
        const Fixture& second = Fixture::Of(*manifold.getBody1(), point.m_index1);
        AddPoint(point, first, second, 1);
        AddPoint(point, second, first, -1);
    }
}

void ContactEvents::AddPoint(const btManifoldPoint& point, const Fixture& own, const Fixture& other, double sign) {
    Object& listener = ObjectOf(own);
    if (!listener.Get<ContactListener>())
        return;
    View& view = ViewOf(listener, other);
    Collision& collision = view.collision;
    // The place lies on the other side's surface: body 1's when `own` is body 0.
    const btVector3 place = sign > 0 ? point.getPositionWorldOnB() : point.getPositionWorldOnA();
    collision.contacts.push_back({FromBullet(place), FromBullet(point.m_normalWorldOnB * sign)});
    collision.impulse += FromBullet(ImpulseOnFirst(point) * sign);
    view.awake = IsAwake(own) || IsAwake(other);

    // The strongest point leads and decides collider and relative velocity. With impulses 2, 5, 3
    // the contacts end up as 5, 2, 3. A view's first point always passes, which fills in its
    // collider.
    if (collision.contacts.size() > 1 && point.m_appliedImpulse <= view.strongestImpulse)
        return;
    view.strongestImpulse = point.m_appliedImpulse;
    std::swap(collision.contacts.front(), collision.contacts.back());
    collision.collider = other.Owner();
    collision.relativeVelocity = FromBullet(VelocityOf(other, place) - VelocityOf(own, place));
}

// Colliders of one body share a view, so sliding from one to another is no new contact. The
// reference holds only until the next view is added.
ContactEvents::View& ContactEvents::ViewOf(Object& listener, const Fixture& other) {
    Rigidbody* body = other.AttachedBody() ? &other.AttachedBody()->Component() : nullptr;
    Component& otherSide = body ? static_cast<Component&>(*body) : other.Owner();
    const auto found = std::ranges::find_if(_views, [&](const View& it) { return it.IsAbout(listener, otherSide); });
    if (found != _views.end())
        return *found;
    return _views.emplace_back(View{listener, otherSide, {.body = body, .object = ObjectOf(other)}});
}

bool ContactEvents::Holds(const std::vector<View>& views, const View& view) {
    return std::ranges::any_of(views, [&](const View& it) { return it.IsAbout(*view.listener, *view.other); });
}

void ContactEvents::Deliver() {
    for (const Message& message : _messages)
        message.receiver.Tell<ContactListener>([&](ContactListener& listener) {
            // Tested just before the call, since an earlier callback may have destroyed the
            // object.
            if (message.collision.object)
                (listener.*message.callback)(message.collision);
        });
    _messages.clear();
}

}  // namespace engine::physics
