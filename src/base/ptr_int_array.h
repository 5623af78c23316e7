// A growable array of pointers to items, each with an element count: the lists behind combo boxes,
// and views of the stored entries.
#pragma once

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

// An array owns its items unless they are const, which marks a view of someone else's.
template <class T>
class CPtrIntArray {
public:
    CPtrIntArray() = default;
    CPtrIntArray(const CPtrIntArray&) = delete;
    CPtrIntArray& operator=(const CPtrIntArray&) = delete;
    ~CPtrIntArray() { RemoveAll(); }

    int Count() const { return static_cast<int>(m_entries.size()); }
    int Capacity() const { return static_cast<int>(m_entries.capacity()); }

    // Null outside the array, so a combo box's "no selection" needs no test of its own.
    T* At(int index) const { return index >= 0 && index < Count() ? m_entries[index].item : nullptr; }

    // `elements` is 1 for an object made with new, more for an array made with new[]. An index outside
    // the array appends. Returns the new count, or 0 when nothing was inserted.
    // The array is left as it was when there is no memory for the entry.
    int InsertAt(T* item, int elements = 1, int index = -1) {
        if (elements < 1) return 0;
        if (index < 0 || index > Count()) index = Count();
        try {
            if (Count() == Capacity()) SetCapacity(Count() + kGrowStep);
        } catch (const std::bad_alloc&) {
            return 0;  // These lists fill combo boxes inside window procedures, which no exception may leave.
        }
        m_entries.insert(m_entries.begin() + index, {item, elements == 1 ? 0 : elements});
        return Count();
    }

    // Appends a copy that the array owns. False, with nothing appended, when memory cannot be had.
    bool Append(const T& item) requires(!std::is_const_v<T>) {
        std::unique_ptr<T> copy(new (std::nothrow) T(item));
        if (!copy || !InsertAt(copy.get())) return false;
        copy.release();
        return true;
    }

    // Drops entries without freeing their items; a negative index means the last ones.
    // Returns the new count, or -1 for an index past the end.
    int RemoveAt(int index, int number = 1) {
        if (index > Count()) return -1;
        if (index < 0) index = std::max(Count() - number, 0);
        const auto first = m_entries.begin() + index;
        m_entries.erase(first, first + std::clamp(number, 0, Count() - index));
        if (Count() == 0 || Count() < Capacity() - 2 * kGrowStep) {
            try {
                SetCapacity((Count() + kGrowStep - 1) / kGrowStep * kGrowStep);
            } catch (const std::bad_alloc&) {
                // The larger block serves as well.
            }
        }
        return Count();
    }

    void RemoveAll() {
        if constexpr (!std::is_const_v<T>) {
            for (const Entry& entry : m_entries) entry.elements ? delete[] entry.item : delete entry.item;
        }
        m_entries = std::vector<Entry>();
    }

private:
    static constexpr int kGrowStep = 4;

    struct Entry {
        T* item;
        int elements;  // 0 for a single object.
    };

    void SetCapacity(int capacity) {
        std::vector<Entry> entries;
        entries.reserve(capacity);
        entries.assign(m_entries.begin(), m_entries.end());
        m_entries.swap(entries);
    }

    std::vector<Entry> m_entries;
};
