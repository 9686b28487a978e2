#pragma once
// DynArray: the growable table most of the game's lists are kept in.
//
// A full table grows by its growth step (20 unless the owner says otherwise)
// or by half its capacity once that is larger, so appending n elements moves
// O(n) of them in all. Its index operator wraps once so that closed loops
// (spline control points, tube sections) can read one element past either end:
// index -1 reads the last element, index Count() reads the first.
// Elements move when the table grows: never keep a pointer into it across an
// Append. Tables whose records must stay put hold pointers or use other storage.
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

template <typename T>
class DynArray {
public:
    static constexpr int kDefaultGrowthStep = 20;

    explicit DynArray(int growthStep = kDefaultGrowthStep, int initialCapacity = -1)
        : m_GrowthStep(growthStep > 0 ? growthStep : kDefaultGrowthStep)
    {
        m_Items.reserve(initialCapacity >= 0 ? initialCapacity : m_GrowthStep);
    }

    int Count() const { return static_cast<int>(m_Items.size()); }
    int Size() const { return Count(); }
    int Capacity() const { return static_cast<int>(m_Items.capacity()); }
    int GrowthStep() const { return m_GrowthStep; }
    bool Empty() const { return m_Items.empty(); }

    // Appends a copy; a full table grows by the larger of its growth step
    // and half its capacity.
    T& Append(T item)
    {
        if (m_Items.size() == m_Items.capacity()) {
            const size_t capacity = m_Items.capacity();
            m_Items.reserve(capacity + std::max(static_cast<size_t>(m_GrowthStep), capacity / 2));
        }
        m_Items.push_back(std::move(item));
        return m_Items.back();
    }

    // Wrapping access: i in [-Count(), 2*Count()) reaches an element.
    T& operator[](int i) { return m_Items[Wrap(i)]; }
    const T& operator[](int i) const { return m_Items[Wrap(i)]; }

    // Frees the block and starts again with one growth step of capacity.
    void Clear()
    {
        std::vector<T> fresh;
        fresh.reserve(m_GrowthStep);
        m_Items.swap(fresh);
    }

    void RemoveAt(int i) { m_Items.erase(m_Items.begin() + Wrap(i)); }
    void Reserve(int capacity) { m_Items.reserve(capacity); }

    T* Data() { return m_Items.data(); }
    const T* Data() const { return m_Items.data(); }
    auto begin() { return m_Items.begin(); }
    auto end() { return m_Items.end(); }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }

private:
    size_t Wrap(int i) const
    {
        const int count = Count();
        if (i < 0)
            i += count;
        else if (i >= count)
            i -= count;
        assert(i >= 0 && i < count);
        return static_cast<size_t>(i);
    }

    int m_GrowthStep;
    std::vector<T> m_Items;
};
