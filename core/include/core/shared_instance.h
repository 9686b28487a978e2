#pragma once
// SharedInstance: the acquire/release convention of the process-wide managers
// (event system, input, physics, sound). The first Acquire creates the single
// instance, every Acquire counts, and the Release that brings the count back
// to zero deletes it. A manager with a private constructor names
// SharedInstance<Manager> as a friend and forwards its Acquire/Release here.
#include <new>

template <typename T>
class SharedInstance {
public:
    // The instance, created on first use; null only if it could not be allocated.
    static T* Acquire()
    {
        if (!s_Instance) {
            s_Instance = new (std::nothrow) T;
            if (!s_Instance)
                return nullptr;
        }
        ++s_Count;
        return s_Instance;
    }

    // Gives one acquisition back; the last one deletes the instance.
    // A Release without an outstanding Acquire does nothing.
    static void Release()
    {
        if (s_Count == 0)
            return;
        if (--s_Count == 0) {
            delete s_Instance;
            s_Instance = nullptr;
        }
    }

    // The instance if one exists, without acquiring it; otherwise null.
    static T* Instance() { return s_Instance; }

    // Outstanding acquisitions (0 when no instance exists).
    static int Count() { return s_Count; }

private:
    static inline T* s_Instance = nullptr;
    static inline int s_Count = 0;
};
