/*
 * Runs the collision pass after the motion step over the manager's body list. FindPairs tests each
 * pair in which at least one body is dynamic and both are enabled and have volumes, sweeping them
 * from their previous to their current pose. The pairs are sorted by A's time of impact.
 * ExchangeVelocities then builds at most one response per body id. ApplyResponses rewinds racers
 * that hit another dynamic body, and SendContactEvents compares the responses with m_Carried to
 * produce end and begin events. m_Pairs and m_Responses are emptied by every Run, but m_Carried
 * lasts across steps.
 */
#include "physics/collision_manager.h"

#include "core/event_system.h"
#include "physics/contact_events.h"

#include <algorithm>

using ns_Geometry::StepMotion;

namespace {

// The previous pose and velocities were saved by the last Advance, so this record spans exactly
// the last step; it carries the previous velocities, not the current ones.
StepMotion MotionOverStep(const RigidBody& body)
{
    return StepMotion(body.previousPosition, body.position, body.previousOrientation, body.orientation,
        body.previousAngularVelocity, body.previousLinearVelocity);
}

ContactResult ResultOf(const StepMotion& motion)
{
    return ContactResult{motion.timeOfImpact, motion.contactPoint, motion.contactNormal, motion.resolvedPosition,
        motion.resolvedOrientation};
}

int IdOf(const RigidBody& body) { return static_cast<int>(body.id); }

} // namespace

void CollisionManager::Run(std::list<RigidBody>& bodies)
{
    FindPairs(bodies);
    // Because the sort is stable, pairs with equal times keep their pair-search order.
    std::stable_sort(m_Pairs.begin(), m_Pairs.end(), [](const ContactPair& p, const ContactPair& q) {
        return p.resultA.timeOfImpact < q.resultA.timeOfImpact;
    });
    ExchangeVelocities();
    ApplyResponses();
    SendContactEvents();
}

void CollisionManager::FindPairs(std::list<RigidBody>& bodies)
{
    for (auto a = bodies.begin(); a != bodies.end(); ++a) {
        for (auto b = std::next(a); b != bodies.end(); ++b) {
            if (!a->dynamic && !b->dynamic)
                continue;
            if (a->disabled || b->disabled || !a->boundVol || !b->boundVol)
                continue;
            StepMotion motionA = MotionOverStep(*a);
            StepMotion motionB = MotionOverStep(*b);
            // Collide fills in time of impact, contact point, normal and resolved pose in the two
            // motion records, which ResultOf copies into the pair.
            if (a->boundVol->Collide(*b->boundVol.get(), motionA, motionB))
                m_Pairs.push_back(ContactPair{&*a, &*b, IdOf(*a), IdOf(*b), ResultOf(motionA), ResultOf(motionB)});
        }
    }
}

// A linear search by id, not by address.
int CollisionManager::FindResponse(int id) const
{
    for (size_t i = 0; i < m_Responses.size(); ++i)
        if (IdOf(*m_Responses[i].body) == id)
            return static_cast<int>(i);
    return -1;
}

void CollisionManager::InsertResponseAtFront(RigidBody* body, const ContactResult& result)
{
    ContactResponse response;
    response.body = body;
    response.result = result;
    // Inserting at the front shifts every earlier index. This is why a and b are not reused after
    // an insert and the lookups below search again.
    m_Responses.insert(m_Responses.begin(), response);
}

void CollisionManager::ExchangeVelocities()
{
    for (const ContactPair& pair : m_Pairs) {
        const int a = FindResponse(pair.idA);
        const int b = FindResponse(pair.idB);
        // A body that already answers an earlier contact of this step keeps
        // that answer unless this contact comes no later.
        if (a < 0 && b < 0) {
            InsertResponseAtFront(pair.bodyA, pair.resultA);
            InsertResponseAtFront(pair.bodyB, pair.resultB);
        } else if (b < 0) {
            // For example, if pair (1, 2) at 0.3 created a response for body 1, a later pair (1,
            // 3) at 0.5 is skipped, and body 3 gets no response. Equal times pass.
            if (pair.resultA.timeOfImpact > m_Responses[a].result.timeOfImpact)
                continue;
            InsertResponseAtFront(pair.bodyB, pair.resultB);
        } else if (a < 0) {
            if (pair.resultB.timeOfImpact > m_Responses[b].result.timeOfImpact)
                continue;
            InsertResponseAtFront(pair.bodyA, pair.resultA);
        } else if (pair.resultA.timeOfImpact > m_Responses[a].result.timeOfImpact ||
                   pair.resultB.timeOfImpact > m_Responses[b].result.timeOfImpact) {
            continue;
        }

        // Both bodies have a response by now. Each takes the other's velocity after this step's
        // motion.
        ContactResponse& responseA = m_Responses[FindResponse(pair.idA)];
        responseA.otherLinearVelocity = pair.bodyB->linearVelocity;
        responseA.otherAngularVelocity = pair.bodyB->angularVelocity;
        responseA.otherId = pair.idB;
        responseA.otherDynamic = pair.bodyB->dynamic;

        ContactResponse& responseB = m_Responses[FindResponse(pair.idB)];
        responseB.otherLinearVelocity = pair.bodyA->linearVelocity;
        responseB.otherAngularVelocity = pair.bodyA->angularVelocity;
        responseB.otherId = pair.idA;
        responseB.otherDynamic = pair.bodyA->dynamic;
    }
}

void CollisionManager::ApplyResponses()
{
    for (ContactResponse& response : m_Responses) {
        RigidBody& body = *response.body;
        // Responses of non-dynamic bodies stay in the list and are skipped again in
        // SendContactEvents.
        if (!body.dynamic)
            continue;
        // Two racers that hit each other go back to the start of the step and
        // carry on with each other's motion; a pickup does not stop a racer.
        if (response.otherDynamic) {
            // Rewind restores the previous t and angle, then the velocities are swapped. For
            // example, a racer at 200 that hits one at 150 goes back and continues at 150. The
            // stored velocities are zeroed afterwards, so a carried contact keeps none.
            body.follower.Rewind(body);
            body.angularVelocity = response.otherAngularVelocity;
            body.linearVelocity = response.otherLinearVelocity;
            response.otherAngularVelocity = {};
            response.otherLinearVelocity = {};
        }
        // Rewind sets position without moving the bounding volume; setting it again puts the
        // volume's centre there.
        body.SetPosition(body.position);
    }
}

void CollisionManager::SendContactEvents()
{
    std::vector<ContactEndEvent> ended;
    std::vector<ContactBeginEvent> begun;

    // A body still touching something keeps its first contact and gets no new event.
    for (size_t i = 0; i < m_Carried.size();) {
        const RigidBody& body = *m_Carried[i].body;
        if (!body.dynamic) {
            ++i;
            continue;
        }
        // A body still in contact loses this step's response, so no new begin is sent and the
        // carried entry keeps its first otherId. Non-dynamic carried entries are left untouched.
        const int current = FindResponse(IdOf(body));
        if (current < 0) {
            ended.emplace_back(IdOf(body), m_Carried[i].otherId);
            m_Carried.erase(m_Carried.begin() + i);
        } else {
            m_Responses.erase(m_Responses.begin() + current);
            ++i;
        }
    }
    for (const ContactResponse& response : m_Responses) {
        if (!response.body->dynamic)
            continue;
        // The event's point is the resolved position from the collision test.
        begun.emplace_back(IdOf(*response.body), response.otherId, response.result.resolvedPosition);
        m_Carried.push_back(response);
    }
    m_Responses.clear();
    m_Pairs.clear();

    if (ended.empty() && begun.empty())
        return;
    // The event system is acquired only when there is something to send. Ends are sent before
    // begins, with this manager as sender.
    EventSystem* events = EventSystem::Acquire();
    if (!events)
        return;
    for (const ContactEndEvent& event : ended)
        events->Broadcast(event, this);
    for (const ContactBeginEvent& event : begun)
        events->Broadcast(event, this);
    EventSystem::Release();
}

void CollisionManager::Forget(const RigidBody* body)
{
    // Matches by address, so bodies that share an id are not affected.
    std::erase_if(m_Carried, [body](const ContactResponse& contact) { return contact.body == body; });
}
