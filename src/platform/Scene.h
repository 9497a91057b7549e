#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Routine.h"

namespace engine {

// The one scene: owns every scene object and every stored template, steps their components frame by frame,
// defers destruction to the end of the frame, and runs delayed calls and routines.
class Scene {
  public:
    using SceneBuilder = std::function<void(Scene&)>;

    static Scene& Active();

    // A new object under `parent` (or at the root). The builder, if any, fills it; nothing on it or below it
    // wakes up until the builder has finished.
    GameObject* Create(std::string name, GameObject* parent = nullptr, GameObject::Builder builder = {});
    // The same for a user-interface object (one with a rectangle).
    GameObject* CreateUI(std::string name, GameObject* parent = nullptr, GameObject::Builder builder = {});
    // A stored template: built now, never active, never found by searches; copied with Instantiate.
    GameObject* CreateTemplate(std::string name, GameObject::Builder builder, bool ui = false);
    // A copy of `original`: its builder runs again, then the original's name, layer, transform, rectangle and
    // active flag are applied. The copy is placed under `parent` with the original's local transform.
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

    // Destruction happens at the end of the frame; handles test as absent from then on.
    void Destroy(GameObject* go);
    void Destroy(Component* c);
    void DontDestroyOnLoad(GameObject* go);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // The first active object of that name, searched depth-first from the roots.
    GameObject* Find(std::string_view name) const { return FindNamed(name, false); }
    GameObject* FindIncludingInactive(std::string_view name) const { return FindNamed(name, true); }
    size_t rootCount() const { return mRoots.size(); }
    GameObject* GetRoot(size_t i) const { return mRoots[i].get(); }

    // One frame: pending Starts, Update, delayed calls and routines, LateUpdate, then end-of-frame work
    // (destruction, scene switch). The caller has advanced Time and filled Input.
    void RunFrame();
    // Runs the Start of every component waiting for it, now (before a level is started ahead of frame 1).
    void RunPendingStarts() { RunStarts(); }

    // Scene switching by name: builders are registered once; a load happens at the end of the frame.
    static void RegisterScene(std::string name, SceneBuilder builder);
    void LoadScene(std::string name);
    // Builds a registered scene at once (start-up).
    bool BuildScene(const std::string& name);
    const std::string& sceneName() const { return mSceneName; }

    // Destroys everything at once without calling any hook (the reset point).
    void Clear();

    // Scheduler, used by Component.
    void AddInvoke(Component* owner, std::function<void()> fn, float delay, float interval, bool realtime);
    void CancelInvokes(const Component* owner);
    void AddRoutine(Component* owner, Routine routine);
    void StopRoutines(const Component* owner);

    // Change notifications: the drawing order changed or a rectangle changed (backends cache layout). Both
    // wake what sleeps until the layout changes; so does a new screen size (LayoutChanged).
    void BumpStructure() { LayoutChanged(); }
    void LayoutChanged() {
        if (!mLayoutSleepers.empty()) WakeAll(mLayoutSleepers, &Component::mWaitsForLayout);
    }

    // At rest, another frame would change nothing but the clocks: nothing runs each frame, nothing waits to
    // start, to be destroyed or to be loaded, no routine is under way, and no input is waiting for a sleeper
    // to answer it. Delayed calls may be pending: they are timers (SecondsToNextTimer).
    bool atRest() const;
    // Real seconds until the earliest delayed call is due (one counted in scaled seconds never comes due
    // while time stands still); infinity when none is pending.
    double SecondsToNextTimer() const;
    // The game rested `seconds` of real time without running frames: the delayed calls count them as if the
    // frames had run.
    void PassRest(double seconds);
    // Whether this frame's Update step has passed the place of `c` (so that an Update of `c` would have run
    // in this frame by now): a component asleep can tell which frame its own clock should stand at.
    bool UpdatePassed(const Component& c) const;
    // What keeps the scene from resting, one thing a line: the components stepped each frame, by object and
    // kind ("Grid: engine::GridLayoutGroup (late)"), the routines under way and the work queued.
    std::string DescribeRunning() const;

  private:
    friend class Component;
    friend class GameObject;
    Scene();

    GameObject* NewObject(std::string name, GameObject* parent, bool ui);
    GameObject* FindNamed(std::string_view name, bool includeInactive) const;
    // Runs the builder on a new object (nothing wakes meanwhile), then wakes what is active.
    GameObject* Build(GameObject* go, GameObject::Builder builder);
    std::unique_ptr<GameObject> Detach(GameObject* go);
    std::vector<std::unique_ptr<GameObject>>& ContainerOf(GameObject* go);
    void Register(Component* c);
    // A component starts or stops being enabled on an active object (or asleep): it joins or leaves the lists
    // stepped every frame.
    void Running(Component* c, bool on);
    // Calls `hook` on the enabled, started components of `list` made before the frame began, in creation
    // order, while hooks enable and disable others.
    template <bool kUpdate>
    void Step(std::vector<Component*>& list, void (Component::*hook)());
    void WaitForInput(Component* c);
    void WaitForLayout(Component* c);
    // Wakes every sleeper of the list (a woken one may go back to sleep on it meanwhile).
    void WakeAll(std::vector<Ref<Component>>& sleepers, bool Component::*waits);
    void QueueStart(Component* c);
    void RunStarts();
    void RunScheduler();
    void EndOfFrame();
    void FreeSubtree(GameObject* go, bool callHooks);
    void ForgetComponent(Component* c);
    template <class Fn>
    void Walk(Fn&& fn, bool includeInactive) const;

    struct Invoke {
        Ref<Component> owner;
        std::function<void()> fn;
        float remaining = 0.0f;
        float interval = -1.0f;
        bool realtime = false;
        bool cancelled = false;
    };
    struct RunningRoutine {
        Ref<Component> owner;
        Routine routine;
    };

    std::vector<std::unique_ptr<GameObject>> mRoots;
    std::vector<std::unique_ptr<GameObject>> mTemplates;
    // The enabled components on active objects that have an Update or a LateUpdate, in creation order: a
    // frame steps only these, however many wait disabled in pools.
    std::vector<Component*> mUpdateList;
    std::vector<Component*> mLateUpdateList;
    uint64_t mNextOrder = 0;
    // Changes whenever the lists do, so that a step knows to find its place again.
    uint64_t mListsVersion = 0;
    // Asleep until input arrives, or until the layout changes; woken all at once.
    std::vector<Ref<Component>> mInputSleepers;
    std::vector<Ref<Component>> mLayoutSleepers;
    // Swapped with a list being woken, so that waking allocates nothing once the lists have grown.
    std::vector<Ref<Component>> mWaking;
    std::vector<Component*> mStartQueue;
    std::vector<GameObject*> mDestroyQueue;
    std::vector<Component*> mComponentDestroyQueue;
    std::vector<Invoke> mInvokes;
    std::vector<RunningRoutine> mRoutines;
    std::string mPendingScene;
    std::string mSceneName;
    // The frame whose Update step ran last, and the place in it being run (past every place once done).
    int mUpdateFrame = -1;
    uint64_t mUpdateAt = 0;
};

template <class Fn>
void Scene::Walk(Fn&& fn, bool includeInactive) const {
    std::vector<const GameObject*> stack;
    for (size_t i = mRoots.size(); i-- > 0;)
        stack.push_back(mRoots[i].get());
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        if (go->mPendingDestroy) continue;
        // "Active" here is the objects' own flags along the path, so that objects of a scene still being
        // built (not yet awake) are found, as they are by managers looking for each other while waking up.
        if (!includeInactive && (!go->mActiveSelf || go->mTemplateRoot)) continue;
        if (fn(go)) return;
        for (size_t i = go->mChildren.size(); i-- > 0;)
            stack.push_back(go->mChildren[i].get());
    }
}

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    Walk(
        [&](const GameObject* go) {
            found = go->GetComponent<T>();
            return found != nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    Walk(
        [&](const GameObject* go) {
            go->GetComponents<T>(out);
            return false;
        },
        includeInactive);
    return out;
}

}  // namespace engine
