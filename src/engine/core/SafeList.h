// A list that may be changed while it is being walked, for the listeners of the scheduler, the dispatchers and the
// notification centre. An item removed during a walk is not visited again and stays alive until the outermost walk
// ends; an item added during a walk joins the list then. Items are kept in the order that `Before` gives, equal ones
// in order of adding. Walking allocates nothing.
#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

struct InOrderOfAdding {
    constexpr bool operator()(const auto&, const auto&) const { return false; }
};

template <class T, class Before = InOrderOfAdding>
class SafeList {
public:
    void add(T item) {
        if (m_walks > 0)
            m_added.push_back({std::move(item)});
        else
            insert({std::move(item)});
    }

    void removeIf(auto&& matches) {
        for (auto* slots : {&m_slots, &m_added}) {
            for (Slot& slot : *slots) {
                if (slot.alive && matches(slot.item)) {
                    slot.alive = false;
                    m_hasRemoved = true;
                }
            }
        }
        settle();
    }

    // The pointer is good until the list next changes.
    T* find(auto&& matches) {
        for (auto* slots : {&m_slots, &m_added}) {
            for (Slot& slot : *slots) {
                if (slot.alive && matches(slot.item))
                    return &slot.item;
            }
        }
        return nullptr;
    }

    // A visitor that returns a bool ends the walk with false.
    void forEach(auto&& visit) {
        const Walk walk(*this);
        for (Slot& slot : m_slots) {
            if (!slot.alive)
                continue;
            if constexpr (std::is_void_v<decltype(visit(slot.item))>)
                visit(slot.item);
            else if (!visit(slot.item))
                break;
        }
    }

private:
    struct Slot {
        T item;
        bool alive = true;
    };

    struct Walk {
        explicit Walk(SafeList& walked) : list(walked) { ++list.m_walks; }
        ~Walk() {
            --list.m_walks;
            list.settle();
        }
        SafeList& list;
    };

    void insert(Slot slot) {
        const auto before = [](const Slot& a, const Slot& b) { return Before{}(a.item, b.item); };
        const auto place = std::upper_bound(m_slots.begin(), m_slots.end(), slot, before);
        m_slots.insert(place, std::move(slot));
    }

    void settle() {
        if (m_walks > 0)
            return;
        for (Slot& slot : m_added)
            insert(std::move(slot));
        m_added.clear();
        if (!std::exchange(m_hasRemoved, false))
            return;

        // An item's destructor may come back to this list, so the list is put in order before any of them runs.
        std::vector<Slot> removed;
        if constexpr (!std::is_trivially_destructible_v<T>) {
            for (Slot& slot : m_slots) {
                if (!slot.alive)
                    removed.push_back(std::move(slot));
            }
        }
        std::erase_if(m_slots, [](const Slot& slot) { return !slot.alive; });
    }

    std::vector<Slot> m_slots;
    std::vector<Slot> m_added;
    int m_walks = 0;
    bool m_hasRemoved = false;
};

} // namespace engine
