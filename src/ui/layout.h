// Making room for longer translations: moves and widenings in pixels, as calls and as data.
#pragma once

#include <span>

#include "base/win32.h"

// The right and bottom edges move. A negative amount shrinks.
void WidenControl(HWND dialog, int id, int dx, int dy);
void MoveControl(HWND dialog, int id, int dx, int dy);
// The same for a top-level window,
void ResizeWindow(HWND window, int dx, int dy);
// and for any child, which is placed by the client coordinates of `frame`.
void MoveWindowBy(HWND window, HWND frame, int dx, int dy);

struct LayoutStep {
    enum class Action { Widen, Move, DropWidth, GrowDialog, Group };

    Action action;
    int control = 0;
    int dx = 0;  // Of a group: the factor.
    int dy = 0;
    const LayoutStep* group = nullptr;
    size_t groupSize = 0;
};

constexpr LayoutStep Widen(int control, int dx, int dy) {
    return {LayoutStep::Action::Widen, control, dx, dy};
}
constexpr LayoutStep Move(int control, int dx, int dy) { return {LayoutStep::Action::Move, control, dx, dy}; }
constexpr LayoutStep DropWidth(int combo, int width) { return {LayoutStep::Action::DropWidth, combo, width}; }
constexpr LayoutStep GrowDialog(int dx, int dy) { return {LayoutStep::Action::GrowDialog, 0, dx, dy}; }

// Steps that go together, written for one pixel and carried out for `factor`:
//     constexpr LayoutStep kFooter[] = {Widen(IDC_FOOTER, 1, 0), Move(IDC_FOOTER_TOOLBAR, 1, 0)};
//     constexpr LayoutStep Footer(int dx) { return Scaled(kFooter, dx); }
constexpr LayoutStep Scaled(std::span<const LayoutStep> group, int factor) {
    return {LayoutStep::Action::Group, 0, factor, 0, group.data(), group.size()};
}

// In order. A step on a control that the template lacks does nothing.
void ApplyLayout(HWND dialog, std::span<const LayoutStep> steps, int factor = 1);
