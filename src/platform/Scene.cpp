/*
 * Keeps the tree of game objects and runs it frame by frame. The scene owns root objects and
 * templates and a parent owns its children, while the update lists and the start and destroy
 * queues hold raw pointers into that tree, so a component must leave them before it is freed.
 * RunFrame() runs starts, updates, timers and routines, then late updates; EndOfFrame() then frees
 * what was queued and builds a requested scene. Updates run in order of registration, and a
 * version counter tells a running pass that a list has changed.
 */
#include "platform/Scene.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <typeinfo>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Statics.h"
#include "platform/Time.h"

namespace engine {

namespace {
// Being a local static, the map exists from its first use, so scenes can be registered during
// static initialization. Clear() does not touch it: the registered scenes outlive a reset.
std::map<std::string, Scene::SceneBuilder>& SceneBuilders() {
    static std::map<std::string, Scene::SceneBuilder> builders;
    return builders;
}
}  // namespace

Scene::Scene() = default;

Scene& Scene::Active() {
    static Scene scene;
    ENGINE_REGISTER_STATIC_RESET([] { Active().Clear(); });
    return scene;
}

// Makes a bare object and hands its ownership to the parent's children or, without a parent, to
// the roots. The raw pointer stays good after the move, since only the owning pointer changes
// place.
GameObject* Scene::NewObject(std::string name, GameObject* parent, bool ui) {
    std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name)));
    GameObject* go = owned.get();
    go->Mark(GameObject::kUI, ui);
    go->mParent = parent;
    go->Mark(GameObject::kParentUI, parent && parent->Has(GameObject::kUI));
    if (parent)
        parent->mChildren.push_back(std::move(owned));
    else
        mRoots.push_back(std::move(owned));
    BumpStructure();
    return go;
}

// The builder is kept in shared ownership so that Instantiate() can run it again for copies.
// mBuilding is on only while the builder runs, and the active state is refreshed once the content
// is there.
GameObject* Scene::Build(GameObject* go, GameObject::Builder builder) {
    if (builder) {
        go->mBuilder = std::make_shared<const GameObject::Builder>(std::move(builder));
        go->mBuilding = true;
        (*go->mBuilder)(*go);
        go->mBuilding = false;
    }
    go->RefreshActive();
    return go;
}

GameObject* Scene::Create(std::string name, GameObject* parent, GameObject::Builder builder) {
    return Build(NewObject(std::move(name), parent, false), std::move(builder));
}

GameObject* Scene::CreateUI(std::string name, GameObject* parent, GameObject::Builder builder) {
    return Build(NewObject(std::move(name), parent, true), std::move(builder));
}

// A template goes into its own list and its active state is not refreshed. It lives until the next
// scene is built or the scene is cleared, so a pointer to it must not be kept across a load.
GameObject* Scene::CreateTemplate(std::string name, GameObject::Builder builder, bool ui) {
    std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name)));
    GameObject* go = owned.get();
    go->Mark(GameObject::kUI, ui);
    go->mTemplateRoot = true;
    mTemplates.push_back(std::move(owned));
    if (builder) {
        go->mBuilder = std::make_shared<const GameObject::Builder>(std::move(builder));
        (*go->mBuilder)(*go);
    }
    return go;
}

// A copy is made by running the original's builder again, not by cloning what the original holds
// now. Later changes to the original's children or components are therefore not carried over; the
// root's own fields are, by the assignments below.
GameObject* Scene::Instantiate(const GameObject& original, GameObject* parent) {
    GameObject* go = NewObject(original.mName, parent, original.Has(GameObject::kUI));
    go->mBuilding = true;
    if (original.mBuilder) {
        go->mBuilder = original.mBuilder;
        (*go->mBuilder)(*go);
    } else {
        Log::Warning("copy of an object without a builder has no content: " + original.mName);
    }
    // These follow the builder because it may set the same fields: the original's present values
    // must win. If the builder places the object at x 0 and the original was since moved to x 50,
    // the copy stands at 50.
    go->mName = original.mName;
    go->mLayer = original.mLayer;
    go->Mark(GameObject::kUI, original.Has(GameObject::kUI));
    go->mRect = original.mRect;
    go->ForceRectDirty();
    go->mLocalPosition = original.mLocalPosition;
    go->mLocalRotation = original.mLocalRotation;
    go->mLocalScale = original.mLocalScale;
    go->NotePlainLocal();
    go->mActiveSelf = original.mActiveSelf;
    go->MarkWorldDirty();
    go->mBuilding = false;
    go->RefreshActive();
    return go;
}

std::vector<std::unique_ptr<GameObject>>& Scene::ContainerOf(GameObject* go) {
    if (go->mParent) return go->mParent->mChildren;
    if (go->mTemplateRoot) return mTemplates;
    return mRoots;
}

// Takes the object out of its container and gives its ownership to the caller, who frees it by
// dropping the result. Null means that the container did not hold it.
std::unique_ptr<GameObject> Scene::Detach(GameObject* go) {
    auto& list = ContainerOf(go);
    auto it = std::find_if(list.begin(), list.end(), [go](const auto& p) { return p.get() == go; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    go->mParent = nullptr;
    go->Mark(GameObject::kParentUI, false);
    return owned;
}

void Scene::Register(Component* c) {
    // The order only grows, so a component registered later sorts after all earlier ones.
    c->mOrder = ++mNextOrder;
}

// Puts a component into the lists of the hooks it wants, or takes it out. Asking for the state it
// already has changes nothing, and one that is asleep stays out even when switched on. The binary
// search relies on both lists being sorted by mOrder.
void Scene::Running(Component* c, bool on) {
    // An order of 0 marks a component that was not registered.
    if (c->mOrder == 0) return;
    on = on && !c->mAsleep;
    auto place = [c, on, this](std::vector<Component*>& list) {
        auto it = std::lower_bound(list.begin(), list.end(), c->mOrder,
                                   [](const Component* a, uint64_t order) { return a->mOrder < order; });
        const bool there = it != list.end() && *it == c;
        if (on == there) return;
        if (on)
            list.insert(it, c);
        else
            list.erase(it);
        // Step() compares this counter around each hook to learn whether its index still holds.
        ++mListsVersion;
    };
    if (c->mWantsUpdate) place(mUpdateList);
    if (c->mWantsLateUpdate) place(mLateUpdateList);
}

template <bool kUpdate>
void Scene::Step(std::vector<Component*>& list, void (Component::*hook)()) {
    // Components made during the frame have later places and wait for the next frame. A hook that changes
    // the list moves what follows; the step then goes on after the place of the component it just ran.
    const uint64_t madeBefore = mNextOrder + 1;
    // With orders 3, 5 and 8, if the hook of 5 removes 3, the list becomes 5, 8 and the index 1
    // now stands for 8. The search for the first order above 5 finds that 1, where a plain
    // increment would skip 8.
    for (size_t i = 0; i < list.size();) {
        Component* c = list[i];
        const uint64_t order = c->mOrder;
        // The list is sorted by order, so everything after this one is new as well.
        if (order >= madeBefore) break;
        const uint64_t version = mListsVersion;
        if constexpr (kUpdate) mUpdateAt = order;
        if (c->mStarted && c->mEnableCalled && !c->mPendingDestroy) (c->*hook)();
        if (version == mListsVersion) {
            ++i;
            continue;
        }
        i = static_cast<size_t>(
            std::upper_bound(list.begin(), list.end(), order,
                             [](uint64_t o, const Component* a) { return o < a->mOrder; }) -
            list.begin());
    }
}

// Only records the wait. The reference is a Ref, not a raw pointer, so that a component destroyed
// while it waits is passed over by WakeAll().
void Scene::WaitForInput(Component* c) {
    c->mWaitsForInput = true;
    mInputSleepers.emplace_back(c);
}

void Scene::WaitForLayout(Component* c) {
    c->mWaitsForLayout = true;
    mLayoutSleepers.emplace_back(c);
}

// The list is swapped out first, so a component that goes back to waiting while being woken joins
// the fresh list, not the one being walked.
void Scene::WakeAll(std::vector<Ref<Component>>& sleepers, bool Component::*waits) {
    mWaking.swap(sleepers);
    for (Ref<Component>& ref : mWaking) {
        if (Component* c = ref.get()) {
            c->*waits = false;
            c->Sleep(false);
        }
    }
    mWaking.clear();
}

// Pending invokes and components waiting for layout do not count as work here. A caller that
// pauses frames while the scene rests has to ask SecondsToNextTimer() when the next invoke is due,
// and report the time passed through PassRest().
bool Scene::atRest() const {
    return mUpdateList.empty() && mLateUpdateList.empty() && mStartQueue.empty() && mDestroyQueue.empty() &&
           mComponentDestroyQueue.empty() && mPendingScene.empty() && mRoutines.empty() &&
           (mInputSleepers.empty() || !Input::activity());
}

// Gives real seconds: an invoke with 1 scaled second left at time scale 0.5 is due in 2. One
// already due gives 0, and infinity means that nothing will come due.
double Scene::SecondsToNextTimer() const {
    double next = std::numeric_limits<double>::infinity();
    const float scale = Time::timeScale();
    for (const Invoke& inv : mInvokes) {
        if (inv.cancelled || !inv.owner) continue;
        // At time scale 0 a scaled invoke never comes due, and the division below would have no
        // meaning.
        if (!inv.realtime && scale <= 0.0f) continue;
        const double left = std::max(0.0f, inv.remaining) / (inv.realtime ? 1.0 : scale);
        next = std::min(next, left);
    }
    return next;
}

// Only takes the time off the invokes; those now due are called by the next RunScheduler().
// Resting 2 seconds at time scale 0.5 takes 1 off a scaled invoke and 2 off a realtime one.
void Scene::PassRest(double seconds) {
    // Written as a negation so that NaN is turned away too.
    if (!(seconds > 0.0)) return;
    const float scaled = static_cast<float>(seconds * Time::timeScale());
    const float real = static_cast<float>(seconds);
    for (Invoke& inv : mInvokes)
        inv.remaining -= inv.realtime ? real : scaled;
}

namespace {
// A component's type, for the diagnostic below. The browser's build says it mangled: its demangler would be a
// large part of the download for a line nobody reads there.
std::string Demangled(const std::type_info& info) {
#ifdef __EMSCRIPTEN__
    return info.name();
#else
    int status = 0;
    char* name = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : info.name();
    // The demangler allocates the name with malloc, so it is freed here after the copy; freeing
    // null does nothing.
    std::free(name);
    return out;
#endif
}
}  // namespace

// Tells whether this frame's update pass has already gone beyond the component's place. During its
// own Update the two orders are equal and the answer is false. The frame number keeps a position
// left from an earlier frame from counting.
bool Scene::UpdatePassed(const Component& c) const {
    return mUpdateFrame == Time::frameCount() && mUpdateAt > c.mOrder;
}

// Names what atRest() finds still at work. A routine whose owner is gone adds no line, though it
// keeps atRest() false until the scheduler drops it.
std::string Scene::DescribeRunning() const {
    std::string out;
    auto list = [&out](const std::vector<Component*>& comps, const char* kind) {
        for (const Component* c : comps)
            out += c->name() + ": " + Demangled(typeid(*c)) + " (" + kind + ")\n";
    };
    list(mUpdateList, "update");
    list(mLateUpdateList, "late");
    for (const RunningRoutine& r : mRoutines)
        if (const Component* c = r.owner.get())
            out += c->name() + ": a routine of " + Demangled(typeid(*c)) + "\n";
    if (!mStartQueue.empty()) out += std::to_string(mStartQueue.size()) + " to start\n";
    if (!mDestroyQueue.empty() || !mComponentDestroyQueue.empty()) out += "destruction pending\n";
    if (!mPendingScene.empty()) out += "scene to load: " + mPendingScene + "\n";
    if (!mInputSleepers.empty() && Input::activity()) out += "input to answer\n";
    return out;
}

void Scene::QueueStart(Component* c) {
    // The flag keeps a component from standing in the queue twice, and a started one never starts
    // again.
    if (c->mStartQueued || c->mStarted) return;
    c->mStartQueued = true;
    mStartQueue.push_back(c);
}

void Scene::Destroy(GameObject* go) {
    if (!go || go->mPendingDestroy) return;
    mDestroyQueue.push_back(go);
}

void Scene::Destroy(Component* c) {
    if (!c || c->mPendingDestroy) return;
    mComponentDestroyQueue.push_back(c);
}

// The mark goes on the root, since BuildScene() looks at roots only; the whole tree under that
// root is kept.
void Scene::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    while (go->mParent)
        go = go->mParent;
    go->mDontDestroyOnLoad = true;
}

GameObject* Scene::FindNamed(std::string_view name, bool includeInactive) const {
    const GameObject* found = nullptr;
    Walk(
        [&](const GameObject* go) {
            if (go->mName != name) return false;
            found = go;
            return true;
        },
        includeInactive);
    return const_cast<GameObject*>(found);
}

// ---- frame ----

void Scene::RunStarts() {
    // Starts may enable further components; those start in the same pass.
    for (size_t i = 0; i < mStartQueue.size(); ++i) {
        Component* c = mStartQueue[i];
        // ForgetComponent() leaves a null where a queued component was freed.
        if (!c) continue;
        c->mStartQueued = false;
        // An inactive component drops out with its queued flag cleared, so it can be queued again
        // later.
        if (c->mStarted || c->mPendingDestroy || !c->isActiveAndEnabled()) continue;
        c->mStarted = true;
        c->Start();
    }
    mStartQueue.clear();
}

void Scene::RunFrame() {
    // Input came for the frame (the backend or a script filled Input before it): what sleeps until input
    // wakes now and answers it on this frame.
    if (!mInputSleepers.empty() && Input::activity()) WakeAll(mInputSleepers, &Component::mWaitsForInput);
    // Starts come before updates so that a component started now gets its first Update in this
    // same frame.
    RunStarts();
    mUpdateFrame = Time::frameCount();
    mUpdateAt = 0;
    Step<true>(mUpdateList, &Component::Update);
    // From here on UpdatePassed() is true for every component, in the scheduler and the late
    // updates alike.
    mUpdateAt = std::numeric_limits<uint64_t>::max();
    RunScheduler();
    Step<false>(mLateUpdateList, &Component::LateUpdate);
    EndOfFrame();
}

// A negative interval means a single call; from 0 up the call repeats.
void Scene::AddInvoke(Component* owner, std::function<void()> fn, float delay, float interval,
                      bool realtime) {
    mInvokes.push_back(Invoke{Ref<Component>(owner), std::move(fn), delay, interval, realtime, false});
}

// Entries are only marked, not erased, because this may be called from a function that
// RunScheduler() is running while it walks the list by index.
void Scene::CancelInvokes(const Component* owner) {
    for (auto& inv : mInvokes)
        if (inv.owner.get() == owner) inv.cancelled = true;
}

void Scene::AddRoutine(Component* owner, Routine routine) {
    // A routine runs up to its first wait when it is created, so it may be over already and need
    // no stepping.
    if (routine.done()) return;
    mRoutines.push_back(RunningRoutine{Ref<Component>(owner), std::move(routine)});
}

void Scene::StopRoutines(const Component* owner) {
    for (auto& r : mRoutines)
        if (r.owner.get() == owner) r.routine = Routine();
}

void Scene::RunScheduler() {
    const float scaled = Time::deltaTime();
    const float real = Time::unscaledDeltaTime();
    // The count is fixed before the loop, so invokes added by a call wait for the next frame.
    const size_t n = mInvokes.size();
    for (size_t i = 0; i < n; ++i) {
        if (mInvokes[i].cancelled || !mInvokes[i].owner) continue;
        mInvokes[i].remaining -= mInvokes[i].realtime ? real : scaled;
        if (mInvokes[i].remaining > 0.0f) continue;
        if (mInvokes[i].interval >= 0.0f)
            mInvokes[i].remaining += std::max(mInvokes[i].interval, 1e-6f);
        else
            mInvokes[i].cancelled = true;
        // The call may add invokes (reallocating the list): copy the function first.
        std::function<void()> fn = mInvokes[i].fn;
        fn();
    }
    std::erase_if(mInvokes, [](const Invoke& inv) { return inv.cancelled || !inv.owner; });

    const size_t m = mRoutines.size();
    for (size_t i = 0; i < m; ++i) {
        Component* owner = mRoutines[i].owner.get();
        // A routine whose owner is inactive is dropped for good, not paused.
        if (!owner || !owner->gameObject().activeInHierarchy()) {
            mRoutines[i].routine = Routine();
            continue;
        }
        // Step through a local so that a routine starting another one cannot invalidate it.
        Routine local = std::move(mRoutines[i].routine);
        local.Step(scaled, real);
        mRoutines[i].routine = std::move(local);
    }
    std::erase_if(mRoutines, [](const RunningRoutine& r) { return r.routine.done(); });
}

// The queue entry is set to null and not erased, as RunStarts() may be walking the queue by index.
void Scene::ForgetComponent(Component* c) {
    Running(c, false);
    for (auto& p : mStartQueue)
        if (p == c) p = nullptr;
}

// Runs OnDestroy on children before their parent and unhooks the components, but frees no memory:
// the caller drops the owning pointer afterwards. Invokes and routines are not cancelled here; the
// scheduler discards those whose owner is gone.
void Scene::FreeSubtree(GameObject* go, bool callHooks) {
    for (auto& child : go->mChildren)
        FreeSubtree(child.get(), callHooks);
    for (auto& c : go->mComponents) {
        if (callHooks && c->mAwake) c->OnDestroy();
        ForgetComponent(c.get());
        c->MarkDestroyed();
    }
    go->MarkDestroyed();
}

void Scene::EndOfFrame() {
    // Components first, then objects; hooks run before anything is freed.
    while (!mComponentDestroyQueue.empty()) {
        std::vector<Component*> queue;
        // Hooks below may queue further components. They land in the emptied member queue and are
        // handled by another round of the outer loop.
        queue.swap(mComponentDestroyQueue);
        for (Component* c : queue) {
            if (c->mPendingDestroy) continue;
            c->mPendingDestroy = true;
            // OnDisable comes before OnDestroy, and only for a component whose enabling was
            // announced.
            if (c->mEnableCalled) {
                c->mEnableCalled = false;
                Running(c, false);
                c->OnDisable();
            }
            if (c->mAwake) c->OnDestroy();
            // The lists hold raw pointers, so the component must leave them before the erase below
            // frees it.
            ForgetComponent(c);
            CancelInvokes(c);
            StopRoutines(c);
            GameObject* go = c->mGameObject;
            auto& list = go->mComponents;
            auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
    }
    while (!mDestroyQueue.empty()) {
        std::vector<GameObject*> queue;
        queue.swap(mDestroyQueue);
        for (GameObject* go : queue) {
            if (go->mPendingDestroy) continue;
            // Skip objects whose ancestor is also queued: the ancestor frees them.
            bool ancestorQueued = false;
            for (GameObject* p = go->mParent; p; p = p->mParent)
                if (std::find(queue.begin(), queue.end(), p) != queue.end() || p->mPendingDestroy)
                    ancestorQueued = true;
            if (ancestorQueued) continue;
            go->mPendingDestroy = true;
            go->RefreshActive();  // runs OnDisable down the subtree
            FreeSubtree(go, true);
            std::unique_ptr<GameObject> owned = Detach(go);
            owned.reset();
        }
        BumpStructure();
    }
    // The load waits until here so that no component's update is running while its objects are
    // torn down. The name is moved out first: a load requested by the new scene's builder stays
    // pending for the next frame.
    if (!mPendingScene.empty()) {
        std::string name;
        name.swap(mPendingScene);
        BuildScene(name);
    }
}

// Registering a name again replaces its builder.
void Scene::RegisterScene(std::string name, SceneBuilder builder) {
    SceneBuilders()[std::move(name)] = std::move(builder);
}

// The last request in a frame wins, and an empty name withdraws a pending one.
void Scene::LoadScene(std::string name) {
    mPendingScene = std::move(name);
}

bool Scene::BuildScene(const std::string& name) {
    auto it = SceneBuilders().find(name);
    // An unknown name is turned down before anything is destroyed, so the current scene goes on.
    if (it == SceneBuilders().end()) {
        Log::Error("no scene named " + name);
        return false;
    }
    // Objects kept across loads stay; everything else goes, with its hooks.
    for (size_t i = mRoots.size(); i-- > 0;) {
        GameObject* go = mRoots[i].get();
        if (go->mDontDestroyOnLoad) continue;
        go->mPendingDestroy = true;
        go->RefreshActive();
        FreeSubtree(go, true);
        mRoots.erase(mRoots.begin() + static_cast<std::ptrdiff_t>(i));
    }
    mTemplates.clear();
    mSceneName = name;
    it->second(*this);
    return true;
}

// Empties the scene without calling OnDisable or OnDestroy, and objects marked to survive loads go
// too. The subtrees are unhooked before their owners are dropped, while the pointers to them are
// still good.
void Scene::Clear() {
    for (auto& go : mRoots)
        FreeSubtree(go.get(), false);
    for (auto& go : mTemplates)
        FreeSubtree(go.get(), false);
    mRoots.clear();
    mTemplates.clear();
    mUpdateList.clear();
    mLateUpdateList.clear();
    mStartQueue.clear();
    mDestroyQueue.clear();
    mComponentDestroyQueue.clear();
    mInvokes.clear();
    mRoutines.clear();
    mInputSleepers.clear();
    mLayoutSleepers.clear();
    ++mListsVersion;
    mPendingScene.clear();
    mSceneName.clear();
}

}  // namespace engine
