/*
 * Drives PhysicsManager::Step over bodies placed on a circular track and checks how overlapping
 * pairs are found, ordered and answered, and which contact begin and end events follow. Each test
 * gets a freshly acquired manager and builds racers (dynamic spheres moving along the track),
 * parked racers or pickups (non-dynamic spheres). The result of one step is compared with
 * Predicted, a copy advanced the way a step advances a free body. ContactRecorder collects the
 * events, and each Take returns only those sent since the last Take. ScriptedVolume replaces real
 * geometry when a test must choose which pairs hit and at what time of impact.
 */
#include "physics/physics_manager.h"

#include "contact_recorder.h"
#include "geometry/sphere3d.h"
#include "track_fixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

using namespace ns_Geometry;

namespace {

using Contacts = std::vector<RecordedContact>;

// A volume that collides with exactly the volumes the test names, at the
// time of impact the test chooses, and remembers the motions it was given.
class ScriptedVolume : public BoundVol {
public:
    using Script = std::map<std::pair<const BoundVol*, const BoundVol*>, double>;
    // Holds the script by reference, so entries added after the volumes are built, keyed by the
    // volumes' addresses, still take effect.
    explicit ScriptedVolume(Script& hits) : BoundVol(99, Point3D()), script(hits) {}

    // Scripted volumes never hit a triangle, so only the scripted volume pairs can produce
    // contacts.
    bool CollideTriangle(const PlanarTriangle&, StepMotion&) const override { return false; }
    // Only the ordered pair (this, other) is looked up, so an entry keyed (first, second) hits
    // only when first's volume is asked about second.
    bool Collide(const BoundVol& other, StepMotion& own, StepMotion& theirs) const override
    {
        const auto hit = script.find({this, &other});
        if (hit == script.end())
            return false;
        // Both motions get the scripted time, and a copy of the other body's motion is kept for
        // the test to inspect afterwards.
        own.timeOfImpact = theirs.timeOfImpact = hit->second;
        otherMotions[&other] = theirs;
        return true;
    }
    void SetCenter(const Point3D& position) override { center = position; }
    Point3D& GetCenter() override { return center; }

    Script& script;
    // Mutable because Collide is const; keyed by the other volume's address.
    mutable std::map<const BoundVol*, StepMotion> otherMotions; // by the other volume
};

// Holds a circle track of radius 100 and the event recorder; the helpers create their bodies in
// the acquired manager.
class CollisionTest : public testing::Test {
protected:
    // One Acquire per test with a matching Release, so each test starts with an empty instance and
    // its bodies are freed after it.
    void SetUp() override { PhysicsManager::Acquire(); }
    void TearDown() override { PhysicsManager::Release(); }

    // A racer with a sphere of radius 5, on the circle at t, moving at v per second.
    RigidBody* Racer(uint32_t id, double t, double v)
    {
        RigidBody* body = PhysicsManager::CreateBody();
        body->id = id;
        body->dynamic = true;
        body->boundVol = std::make_unique<Sphere3D>(Point3D(), 5.0);
        body->PlaceOnTrack(0.0, t, 10.0, track, 1.0);
        // Both vectors lie along the tangent at the placed t, so they stand for a forward speed of
        // v and a spin of v / 100.
        const Vector3D direction = track.GetTangent(body->follower.t);
        body->linearVelocity = direction * v;
        body->angularVelocity = direction * (v / 100.0);
        return body;
    }
    // A racer of radius 1 standing exactly on the first control point (100, 0, 0):
    // no speed, no hover offset and no bob, so its position never changes.
    RigidBody* ParkedRacer(uint32_t id)
    {
        RigidBody* body = PhysicsManager::CreateBody();
        body->id = id;
        body->dynamic = true;
        body->boundVol = std::make_unique<Sphere3D>(Point3D(), 1.0);
        body->PlaceOnTrack(0.0, 0.0, 0.0, track, 1.0);
        // With step and phase both zero, sin(phase) stays 0, so the bob adds nothing now or after
        // any number of steps.
        body->follower.bobStep = body->follower.bobPhase = 0.0;
        return body;
    }
    // A pickup of radius 1 at a fixed place.
    RigidBody* Pickup(uint32_t id, const Point3D& where)
    {
        RigidBody* body = PhysicsManager::CreateBody();
        body->id = id;
        body->boundVol = std::make_unique<Sphere3D>(Point3D(), 1.0);
        // Pickups are not made dynamic, so a step does not move them and SetPosition alone places
        // them.
        body->SetPosition(where);
        return body;
    }
    // What one step of the body's own motion will give, found on a copy.
    static RigidBody Predicted(const RigidBody& body)
    {
        // The copy gets its own volume, so advancing it leaves the real body untouched; the
        // position includes the bob, as a step's does.
        RigidBody copy = body;
        copy.follower.Advance(copy);
        copy.SetPosition(copy.follower.UpdatePosition(true));
        return copy;
    }

    // Where CircleTrack puts its first control point, at t = 0.
    const Point3D kFirstPoint{100.0, 0.0, 0.0};
    Spline track = CircleTrack();
    ContactRecorder recorder;
};

} // namespace

TEST_F(CollisionTest, OverlappingRacersAreRewoundSwapVelocitiesAndEachReportsOnce)
{
    RigidBody* a = Racer(0, 0.1, 30.0);
    // b starts one length unit ahead; a at 30 per second gains 0.5 on b at 6 per second in one
    // step, leaving them about 0.6 apart, well inside 5 + 5.
    RigidBody* b = Racer(1, 0.1 + 1.0 / track.GetLength(), 6.0);
    const double startA = a->follower.t, startB = b->follower.t;
    const Point3D placedA = a->position;
    const RigidBody movedA = Predicted(*a), movedB = Predicted(*b);

    // Both racers are rewound to where they stood before the step, and each takes the other's
    // post-step velocity and spin.
    PhysicsManager::Step();
    EXPECT_EQ(a->follower.t, startA);
    EXPECT_EQ(b->follower.t, startB);
    EXPECT_NEAR((a->position - placedA).Length(), 0.0, 1e-12) << "back where it was, without the bob";
    EXPECT_EQ(a->boundVol->GetCenter(), a->position);
    EXPECT_EQ(a->linearVelocity, movedB.linearVelocity);
    EXPECT_EQ(a->angularVelocity, movedB.angularVelocity);
    EXPECT_EQ(b->linearVelocity, movedA.linearVelocity);
    EXPECT_EQ(b->angularVelocity, movedA.angularVelocity);
    // Each body hears of the contact once, naming itself first; b's event comes before a's.
    EXPECT_EQ(recorder.Take(), (Contacts{Begin(1, 0), Begin(0, 1)}));

    // The pair still overlaps, so the step rewinds them again; the carried contact keeps a second
    // Begin from being sent.
    PhysicsManager::Step();
    EXPECT_EQ(a->follower.t, startA) << "still overlapping: rewound again";
    EXPECT_TRUE(recorder.Take().empty()) << "a contact that goes on is not reported again";

    // Moving b half the track away ends the overlap: both get an End, a is free to advance and no
    // contact is carried over.
    b->PlaceOnTrack(0.0, 0.5, 10.0, track, 1.0);
    PhysicsManager::Step();
    EXPECT_EQ(recorder.Take(), (Contacts{End(1, 0), End(0, 1)}));
    EXPECT_NE(a->follower.t, startA);
    EXPECT_TRUE(PhysicsManager::Collisions()->CarriedContacts().empty());
}

TEST_F(CollisionTest, ARacerTouchingAPickupKeepsItsMotionAndOnlyTheRacerHearsOfIt)
{
    RigidBody* racer = Racer(0, 0.2, 6.0);
    // The pickup sits exactly where the racer will be after the step, so their centres coincide.
    const RigidBody moved = Predicted(*racer);
    RigidBody* pickup = Pickup(5, moved.position);

    PhysicsManager::Step();
    EXPECT_EQ(racer->follower.t, moved.follower.t) << "not rewound";
    EXPECT_EQ(racer->position, moved.position);
    EXPECT_EQ(racer->linearVelocity, moved.linearVelocity);
    // There is no Begin(5, 0) and the racer is not rewound, so a pickup does not stop a racer.
    EXPECT_EQ(recorder.Take(), (Contacts{Begin(0, 5)}));

    pickup->SetPosition(Point3D(0, 500, 0));
    PhysicsManager::Step();
    EXPECT_EQ(recorder.Take(), (Contacts{End(0, 5)}));
}

TEST_F(CollisionTest, SpheresMustOverlapNotJustTouch)
{
    struct Case {
        double gap;
        Contacts expected;
    } cases[] = {{2.0, {}}, {1.5, {Begin(0, 5)}}};
    for (const Case& c : cases) {
        // Releasing the fixture's only reference destroys the instance with its bodies, so each
        // case starts from an empty manager.
        PhysicsManager::Release();
        PhysicsManager::Acquire();
        ParkedRacer(0);
        // The parked racer never leaves the first control point, so the centre gap is exactly the
        // x offset.
        Pickup(5, kFirstPoint + Vector3D(c.gap, 0, 0));
        PhysicsManager::Step();
        EXPECT_EQ(recorder.Take(), c.expected) << "centres " << c.gap << " apart";
    }
}

TEST_F(CollisionTest, DisabledBodiesAndPickupPairsTakePartInNoPair)
{
    RigidBody* racer = Racer(0, 0.1, 30.0);
    // The wreck shares the racer's place and speed, so only its disabled flag keeps the pair from
    // overlapping.
    RigidBody* wreck = Racer(1, 0.1, 30.0);
    wreck->disabled = true;
    const double wreckT = wreck->follower.t;
    const RigidBody moved = Predicted(*racer);
    // Both pickups are far from the racers; only their own overlap could form a pair.
    Pickup(7, Point3D(0, 300, 0));
    Pickup(8, Point3D(0, 300, 0)); // two pickups on top of each other

    PhysicsManager::Step();
    EXPECT_EQ(wreck->follower.t, wreckT) << "the step does not move a disabled body";
    EXPECT_EQ(racer->follower.t, moved.follower.t) << "no collision with the wreck";
    EXPECT_TRUE(recorder.Take().empty());
}

TEST_F(CollisionTest, PairsAreTakenInListOrderAndTheLastPairDecidesTheVelocity)
{
    // Three racers in one place: pairs (1, 2), (1, 3), (2, 3).
    RigidBody* first = Racer(1, 0.1, 10.0);
    RigidBody* second = Racer(2, 0.1, 20.0);
    RigidBody* third = Racer(3, 0.1, 30.0);
    const RigidBody movedSecond = Predicted(*second), movedThird = Predicted(*third);

    PhysicsManager::Step();
    // Each pair gives each body the other's post-step velocity, not one already swapped, so a
    // body's last pair decides: first and second end with third's, third with second's.
    EXPECT_EQ(first->linearVelocity, movedThird.linearVelocity);
    EXPECT_EQ(second->linearVelocity, movedThird.linearVelocity);
    EXPECT_EQ(third->linearVelocity, movedSecond.linearVelocity);
    // Responses are kept newest first, and each names the other body of its last pair.
    EXPECT_EQ(recorder.Take(), (Contacts{Begin(3, 2), Begin(2, 3), Begin(1, 3)}));
}

TEST_F(CollisionTest, PairsAreSortedByTimeOfImpactAndLaterContactsOfABodyAreSkipped)
{
    ScriptedVolume::Script script;
    RigidBody* first = Racer(1, 0.1, 10.0);
    RigidBody* second = Racer(2, 0.3, 20.0);
    RigidBody* third = Racer(3, 0.5, 30.0);
    // With every volume scripted, only the two scripted pairs can hit, whatever the racers' real
    // distances.
    for (RigidBody* body : {first, second, third})
        body->boundVol = std::make_unique<ScriptedVolume>(script);
    // Both entries name first's volume first; second and third never hit each other.
    script[{first->boundVol.get(), second->boundVol.get()}] = 0.5;
    script[{first->boundVol.get(), third->boundVol.get()}] = 0.3;
    const double startFirst = first->follower.t;
    const RigidBody movedFirst = Predicted(*first), movedSecond = Predicted(*second),
                    movedThird = Predicted(*third);

    PhysicsManager::Step();
    // (1, 3) at 0.3 comes first; (1, 2) at 0.5 is later than first's contact and is skipped.
    EXPECT_EQ(first->follower.t, startFirst);
    EXPECT_EQ(first->linearVelocity, movedThird.linearVelocity);
    EXPECT_EQ(third->linearVelocity, movedFirst.linearVelocity);
    EXPECT_EQ(second->follower.t, movedSecond.follower.t) << "the skipped pair changes nothing";
    EXPECT_EQ(second->linearVelocity, movedSecond.linearVelocity);
    EXPECT_EQ(recorder.Take(), (Contacts{Begin(3, 1), Begin(1, 3)}));

    // The motion handed to the test runs from the previous to the current pose.
    const auto* firstVolume = static_cast<const ScriptedVolume*>(first->boundVol.get());
    // The (first, second) pair was still tested before being skipped, so its motion was recorded.
    const StepMotion& motion = firstVolume->otherMotions.at(second->boundVol.get());
    EXPECT_EQ(motion.startPosition, second->previousPosition);
    EXPECT_EQ(motion.endPosition, second->position);
    EXPECT_EQ(motion.linearVelocity, second->previousLinearVelocity);
}

TEST_F(CollisionTest, AContactThatChangesPartnersEndsWithTheFirstPartner)
{
    ParkedRacer(0);
    RigidBody* firstPickup = Pickup(10, kFirstPoint);
    RigidBody* secondPickup = Pickup(11, Point3D(0, 500, 0));

    // The parked racer and pickup 10 share the first control point, so they overlap.
    PhysicsManager::Step();
    EXPECT_EQ(recorder.Take(), (Contacts{Begin(0, 10)}));

    // Swapping which pickup sits on the racer keeps it touching something, so there is neither an
    // End nor a new Begin.
    firstPickup->SetPosition(Point3D(0, 600, 0));
    secondPickup->SetPosition(kFirstPoint);
    PhysicsManager::Step();
    EXPECT_TRUE(recorder.Take().empty()) << "still touching something";

    secondPickup->SetPosition(Point3D(0, 500, 0));
    PhysicsManager::Step();
    // The End names pickup 10, the partner the contact began with, not 11, which the racer touched
    // last.
    EXPECT_EQ(recorder.Take(), (Contacts{End(0, 10)}));
}

TEST_F(CollisionTest, ARemovedBodyLeavesNoContactBehind)
{
    RigidBody* racer = ParkedRacer(0);
    Pickup(10, kFirstPoint);
    PhysicsManager::Step();
    ASSERT_EQ(recorder.Take(), (Contacts{Begin(0, 10)}));

    // Removing the racer drops its carried contact at once, so the next step has nothing to end.
    PhysicsManager::RemoveBody(racer);
    EXPECT_TRUE(PhysicsManager::Collisions()->CarriedContacts().empty());
    PhysicsManager::Step();
    EXPECT_TRUE(recorder.Take().empty());
}

TEST_F(CollisionTest, AHandlerMayRemoveTheBodyItWasToldAbout)
{
    // Collects a pickup on contact, as a game might.
    class Collector : public EventListener {
    public:
        void HandleEvent(const Event& event) override
        {
            // Removes only on a Begin and only while pickup is set; RemoveBody nulls the pointer,
            // which stops a second removal.
            if (event.type == EVENT_CONTACT_BEGIN && pickup)
                PhysicsManager::RemoveBody(pickup);
        }
        RigidBody* pickup = nullptr;
    } collector;

    ParkedRacer(0);
    collector.pickup = Pickup(10, kFirstPoint);
    PhysicsManager::Step();
    // The pickup was removed during the step: the pointer is cleared and only the racer remains.
    EXPECT_EQ(collector.pickup, nullptr);
    EXPECT_EQ(PhysicsManager::BodyCount(), 1);
    EXPECT_EQ(recorder.Take(), (Contacts{Begin(0, 10)}));

    PhysicsManager::Step();
    // Unlike a removal between steps, a removal from inside the handler leaves the racer's contact
    // to end on the next step.
    EXPECT_EQ(recorder.Take(), (Contacts{End(0, 10)}));
}
