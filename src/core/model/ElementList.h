#pragma once
// The list of one element kind: owns its elements in the order they were placed or loaded,
// numbers them and carries the drag state. Every operation visits the elements in list order;
// where the first answer wins, list order decides.
#include "model/ElementData.h"
#include "model/QuadElement.h"
#include "platform/Checked.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

template <class T>
class TElementList {
public:
    using Element = T;
    static constexpr uint8_t KindCode = T::KindCode;

    int32_t Count = 0;             // number given to the last element added
    uint8_t Grip = 0;              // grip being dragged, 0 for none
    T* GripElement = nullptr;      // its element, while Grip is not 0
    int32_t LastX = 0, LastY = 0;  // mouse position at the last SetLastPos or MoveSelected
    bool Moving = false;

    TElementList() = default;
    TElementList(const TElementList&) = delete;
    TElementList& operator=(const TElementList&) = delete;

    // The new element is selected. A record that cannot become an element (a range or
    // arithmetic error) leaves the list as it was.
    void Add(const TElementData& record, TSnap snap = TSnap::Grid)
    {
        auto element = std::make_unique<T>();
        element->InitFromRecord(record, snap);
        const int32_t number = Items.empty() ? 1 : rt::add(Count, 1);
        Items.push_back(std::move(element));
        Count = number;
        Items.back()->Number = number;
    }

    bool SelectAt(int32_t x, int32_t y)
    {
        for (auto& e : Items)
            if (e->SelectAt(x, y))
                return true;
        return false;
    }

    std::string NameAt(int32_t x, int32_t y) const
    {
        for (const auto& e : Items)
            if (e->Contains(x, y))
                return e->Description;
        return {};
    }

    void DrawAll() const
    {
        for (const auto& e : Items)
            e->Draw();
    }

    void Clear()
    {
        Items.clear();
        ForgetGrip();
    }

    void UnselectAll()
    {
        for (auto& e : Items)
            e->Unselect();
    }

    bool HitGrip(int32_t x, int32_t y)
    {
        for (auto& e : Items) {
            if (const int grip = e->HitGrip(x, y)) {
                Grip = static_cast<uint8_t>(grip);
                GripElement = e.get();
                return true;
            }
        }
        ForgetGrip();
        return false;
    }

    void RecomputeSelected()
    {
        for (auto& e : Items)
            if (e->Selected)
                e->ComputeEdges();
    }

    void SetLastPos(int32_t x, int32_t y)
    {
        LastX = x;
        LastY = y;
    }

    void MoveSelected(int32_t x, int32_t y, TSnap snap)
    {
        if (!Moving)
            return;
        if (!Items.empty()) {
            const int32_t dx = rt::sub(x, LastX), dy = rt::sub(y, LastY);
            for (auto& e : Items)
                e->MoveBy(dx, dy, snap);
        }
        SetLastPos(x, y);
    }

    // Raises the point to at least (5, 5) for the caller, then asks every element.
    bool CanMoveSelected(int32_t& x, int32_t& y) const
    {
        x = std::max(x, 5);
        y = std::max(y, 5);
        if (Items.empty())
            return true;
        const int32_t dx = rt::sub(x, LastX), dy = rt::sub(y, LastY);
        return std::ranges::all_of(Items, [&](const auto& e) { return e->CanMoveBy(dx, dy); });
    }

    void DragGrip(int32_t x, int32_t y, TSnap snap)
    {
        if (Grip != 0 && GripElement)
            GripElement->DragGrip(x, y, Grip, snap);
    }

    void BeginMove()
    {
        Moving = true;
        ResetResidues();
    }

    void EndDrag()
    {
        Moving = false;
        ForgetGrip();
    }

    // Removes the element with that number; the others keep their order and numbers.
    void Remove(int32_t number)
    {
        if (GripElement && GripElement->Number == number)
            ForgetGrip();
        std::erase_if(Items, [number](const auto& e) { return e->Number == number; });
    }

    // The others keep their order and numbers; Count is not lowered.
    void DeleteSelected()
    {
        if (GripElement && GripElement->Selected)
            ForgetGrip();
        std::erase_if(Items, [](const auto& e) { return e->Selected; });
    }

    void SelectInRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        for (auto& e : Items)
            e->SelectInRect(x1, y1, x2, y2);
    }

    void RotateSelected(int32_t x, int32_t y, TSnap snap)
    {
        for (auto& e : Items)
            e->Rotate90(x, y, snap);
    }

    void ResetResidues()
    {
        for (auto& e : Items)
            e->ResetResidue();
    }

    // The count of selected elements; number and record end up describing the last of them
    // and are left untouched when none is selected.
    int32_t GetSelected(int32_t& number, TElementData& record) const
    {
        int32_t count = 0;
        for (const auto& e : Items) {
            if (!e->Selected)
                continue;
            count = rt::add(count, 1);
            number = e->Number;
            record = e->Data;
        }
        return count;
    }

    void ApplyRecord(int32_t number, const TElementData& record)
    {
        if (T* e = Find(number))
            e->ApplyRecord(record);
    }

    // Marks the element with that number; with clear set, removes every mark instead.
    // (A template, as WaveHit: clang 14 instantiates constrained plain members for every kind.)
    template <class U = T>
    void MarkElement(int32_t number, bool clear)
        requires MarkableElement<U>
    {
        for (auto& e : Items) {
            if (e->Number == number)
                e->Marked = true;
            if (clear)
                e->Marked = false;
        }
    }

    // The nearest crossing of the ray with an edge of any element; on equal distances the
    // earlier element keeps the answer.
    template <class U = T>
    bool WaveHit(double px, double py, double dx, double dy, TEdgeHit& hit) const
        requires WaveObstacle<U>
    {
        hit.Distance = TEdgeHit::None;
        bool found = false;
        for (const auto& e : Items) {
            TEdgeHit h;
            if (e->WaveHit(px, py, dx, dy, h) && h.Distance < hit.Distance) {
                hit = h;
                found = true;
            }
        }
        return found;
    }

    // Read-only and mutable views of the elements in list order. Written out by hand: clang 14
    // cannot compile libstdc++ 12's range adaptors.
    template <class Ref, class It>
    struct View {
        struct iterator {
            It at;
            Ref operator*() const { return **at; }
            iterator& operator++()
            {
                ++at;
                return *this;
            }
            bool operator==(const iterator&) const = default;
        };
        It first, last;
        iterator begin() const { return {first}; }
        iterator end() const { return {last}; }
        Ref operator[](std::size_t i) const { return *first[static_cast<std::ptrdiff_t>(i)]; }
    };
    auto Elements() const { return View<const T&, decltype(Items.cbegin())>{Items.cbegin(), Items.cend()}; }
    auto Elements() { return View<T&, decltype(Items.begin())>{Items.begin(), Items.end()}; }

    template <class F>
    void ForEach(F&& f) const
    {
        for (const T& e : Elements())
            f(e);
    }
    template <class F>
    void ForEach(F&& f)
    {
        for (T& e : Elements())
            f(e);
    }

    std::size_t Size() const { return Items.size(); }
    bool Empty() const { return Items.empty(); }

    const T& At(std::size_t index) const { return *Items[index]; }

    // Undo and redo rebuild the storage in one pass; no drag survives them.
    template <class F>
    void Rebuild(F&& f)
    {
        ForgetGrip();
        f(Items);
    }

    T* Find(int32_t number)
    {
        const auto it = std::ranges::find_if(Items, [number](const auto& e) { return e->Number == number; });
        return it == Items.end() ? nullptr : it->get();
    }

private:
    void ForgetGrip()
    {
        Grip = 0;
        GripElement = nullptr;
    }

    std::vector<std::unique_ptr<T>> Items;
};
