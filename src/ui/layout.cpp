#include "ui/layout.h"

#include "ui/controls.h"

namespace {

// Without a frame the window is placed on the screen.
void Adjust(HWND window, HWND frame, POINT shift, SIZE growth) {
    RECT bounds;
    if (!GetWindowRect(window, &bounds)) return;
    if (frame) bounds = ScreenRectToClient(frame, bounds);
    MoveWindow(window, bounds.left + shift.x, bounds.top + shift.y, bounds.right - bounds.left + growth.cx,
               bounds.bottom - bounds.top + growth.cy, TRUE);
}

}  // namespace

void WidenControl(HWND dialog, int id, int dx, int dy) {
    Adjust(GetDlgItem(dialog, id), dialog, {}, {dx, dy});
}

void MoveControl(HWND dialog, int id, int dx, int dy) {
    MoveWindowBy(GetDlgItem(dialog, id), dialog, dx, dy);
}

void ResizeWindow(HWND window, int dx, int dy) { Adjust(window, nullptr, {}, {dx, dy}); }

void MoveWindowBy(HWND window, HWND frame, int dx, int dy) { Adjust(window, frame, {dx, dy}, {}); }

void ApplyLayout(HWND dialog, std::span<const LayoutStep> steps, int factor) {
    for (const LayoutStep& step : steps) {
        const int dx = step.dx * factor;
        const int dy = step.dy * factor;
        switch (step.action) {
            case LayoutStep::Action::Widen: WidenControl(dialog, step.control, dx, dy); break;
            case LayoutStep::Action::Move: MoveControl(dialog, step.control, dx, dy); break;
            case LayoutStep::Action::DropWidth:
                SendDlgItemMessageW(dialog, step.control, CB_SETDROPPEDWIDTH, dx, 0);
                break;
            case LayoutStep::Action::GrowDialog: ResizeWindow(dialog, dx, dy); break;
            case LayoutStep::Action::Group: ApplyLayout(dialog, {step.group, step.groupSize}, dx); break;
        }
    }
}
