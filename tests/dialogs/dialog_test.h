// The fixture of the dialogs' tests: a printer, a window to own the dialog, and a collection to lead it to
// the host.
#pragma once

#include "support/printer_test.h"
#include "support/user.h"

// A collection without pages.
class HostCollection final : public CApiCtrlSetCollection {
public:
    // Both pointers lead into the printer, which is not copied and has to outlive the collection.
    explicit HostCollection(standin::Driver& printer) : system(&printer.system), driver(&printer) {}

    CApiSystemObject* GetHostSystem() override { return system; }
    CApiDriverObject* GetHostDriver() override { return driver; }

    CApiSystemObject* system;
    CApiDriverObject* driver;

private:
    // Nothing is deleted: the fixture holds the collection as a member, and its lifetime ends with
    // the test.
    void* Destroy(unsigned) override { return this; }
    void SetTag(uint32_t) override {}
    uint32_t GetTag() override { return 0; }
    // A count of zero goes with the null that GetControlSet returns for any index.
    int32_t GetCount(uint32_t) override { return 0; }
    void SetHostSystem(CApiSystemObject*) override {}
    CApiControlSet* GetControlSet(uint32_t, uint32_t) override { return nullptr; }
    void SetHostDriver(CApiDriverObject*) override {}
    void ValidatePrivateData(CApiDriverObject*) override {}
    void NotifyPointerA(void*) override {}
    void NotifyPointerB(void*) override {}
    void AttachHostData(CApiDriverObject*) override {}
    void NotifyValue(uint32_t) override {}
    void RefreshPrivateData() override {}
    void NotifyEmptyA() override {}
    void NotifyPointerC(void*) override {}
    void ConvertPrivateData(CApiDriverObject*, DEVMODEW*, DEVMODEW*) override {}
    void NotifyEmptyB() override {}
    uint32_t GetExtraCount() override { return 0; }
};

class DialogTest : public PrinterTest {
protected:
    // The driver comes from the base class and is therefore constructed before the collection that
    // points to it.
    HostCollection host{driver};
    // Made for the plugin's module; with an owner from another module, the calibration dialog is
    // not created.
    UniqueWindow owner = MakeOwnerWindow(plugin.Module());
};
