/*
 * Creates the module's objects by class name and interface version, as a host does, and checks
 * what comes back. Names are tried in several spellings, and a refused version or a failed
 * allocation must yield no object and a message box instead of an exception. The remaining tests
 * take a module object, hand it a string source or a resource module through SetObject, and
 * compare the texts and images it returns. Allocation failures are staged by redirecting the
 * library's own import of malloc, so the test program's memory is not affected.
 */
#include "support/printer_test.h"

namespace {

using Text = CApiPlugInModule_110::Text;
using Object = CApiPlugInModule_110::Object;

class ClassFactory : public PrinterTest {
protected:
    // Fits only names that stand for a module object, since the result is typed as one; the tests
    // of other classes call plugin.Create with their own interface. Version 14 is the one
    // accepted, and 15 is refused below.
    UniqueInterface<CApiPlugInModule_110> Create(const char* name, uint32_t version = 14) {
        return plugin.Create<CApiPlugInModule_110>(name, version);
    }
};

TEST_F(ClassFactory, KnowsAClassByEitherNameInAnyCase) {
    EXPECT_TRUE(Create("capipluginmodule"));
    EXPECT_TRUE(Create("CPLUGINMODULEV3(SECURITYPKG)"));
    for (const char* name : {"csecuritypkg", "CAPICOMMONFEATURESET"}) {
        const auto featureSet = plugin.Create<CApiCommonFeatureSet>(name, 14);
        // The object is tested before the call, so a refused name fails the test instead of
        // crashing it.
        EXPECT_TRUE(featureSet && featureSet->IsFeatureType(9)) << name;
    }
    for (const char* name : {"cctrlsetcolnsecuritypkg", "CAPICTRLSETCOLLECTION"}) {
        const auto collection = plugin.Create<CApiCtrlSetCollection>(name, 14);
        EXPECT_TRUE(collection && collection->GetCount(2) == 1) << name;
    }
    // The whole name has to match: a trailing space, a mere beginning and an empty name are all
    // refused.
    for (const char* name : {"CApiPlugInModule ", "CApiPlugIn", ""}) EXPECT_FALSE(Create(name)) << name;
    EXPECT_FALSE(Create(nullptr));
}

// Even without memory to spare, the box names the versions.
TEST_F(ClassFactory, RefusesAnotherInterfaceVersionAndSaysSo) {
    for (const bool memoryRunsOut : {false, true}) {
        SCOPED_TRACE(memoryRunsOut ? "memory runs out" : "memory to spare");
        // Only the first allocation is refused: throwing needs memory too.
        bool refusedOne = !memoryRunsOut;
        // exchange returns the old flag and sets it. Starting from false, the first call gets null
        // and later ones real memory; starting from true, no call is refused.
        const auto refused = REDIRECT_IMPORT({plugin.Module()}, malloc, [&](size_t size) {
            return std::exchange(refusedOne, true) ? malloc(size) : nullptr;
        });
        // The list grows with each box, so it is emptied for the count below to cover this round
        // alone.
        messages.shown.clear();
        messages.Expect(L"Driver Version:\t0.15\nModule Version:\t0.14");
        EXPECT_FALSE(Create("CApiPlugInModule", 15));
        ASSERT_EQ(messages.shown.size(), 1U);
        EXPECT_EQ(messages.shown[0].caption, L"Driver version mismatch!");
        EXPECT_EQ(messages.shown[0].flags, UINT{MB_ICONHAND});
    }
}

TEST_F(ClassFactory, ReportsAFailedAllocationInsteadOfThrowingAtTheHost) {
    // The exception itself needs memory.
    bool failed = false;
    const auto fake = REDIRECT_IMPORT({plugin.Module()}, malloc, [&](size_t size) {
        return std::exchange(failed, true) ? malloc(size) : nullptr;
    });
    messages.Expect(L"XRSPXXXX.dll");
    EXPECT_FALSE(Create("CApiPlugInModule"));
    EXPECT_EQ(messages.shown.at(0).caption, L"Caught any exception!");
}

TEST_F(ClassFactory, ModuleObjectTakesItsTextsFromTheHost) {
    const auto module = Create("CApiPlugInModule");
    char name[16];
    // The count includes the terminator: 11 characters and a null make 12.
    EXPECT_EQ(module->GetText(Text::Name, name), 12U);
    EXPECT_STREQ(name, "SecurityPkg");
    EXPECT_EQ(module->GetText(Text::Name, nullptr), 0U);
    module->SetObject(Object::StringSource, nullptr);

    wchar_t text[MAX_PATH] = L"untouched";
    module->GetText(Text::Title, text);
    EXPECT_STREQ(text, L"untouched");

    // The cast comes before the conversion to void*, which forgets the type: a base class may lie
    // at another address than the whole object. SetObject is given the address of this pointer and
    // keeps the pointer itself, as the members below show.
    void* const source = static_cast<CApiDriverObject*>(&driver);
    module->SetObject(Object::StringSource, &source);
    module->GetText(Text::Title, text);
    EXPECT_EQ(text, driver.strings[8200]);
    module->GetText(Text::Description, text);
    EXPECT_EQ(text, driver.strings[8232]);

    // The members in their documented order: the module's own handle, what the host sets, the name and ids.
    struct Members {
        void* slots;
        HMODULE module;
        HMODULE resources;
        void* strings;
        const char* name;
        uint32_t titleId, descriptionId, imageId;
    };
    // Reads the object's memory directly, so a member that is added, moved or resized in the class
    // shows up here.
    const auto& members = *reinterpret_cast<const Members*>(module.get());
    EXPECT_EQ(members.module, plugin.Module());
    EXPECT_EQ(members.resources, nullptr);
    EXPECT_EQ(members.strings, source);
    EXPECT_STREQ(members.name, "SecurityPkg");
    EXPECT_EQ(members.titleId, 8200U);
    EXPECT_EQ(members.descriptionId, 8232U);
    EXPECT_EQ(members.imageId, 50202U);
}

TEST_F(ClassFactory, ModuleObjectsIconDecodesToTheSamePixelsAsItsImage) {
    const auto module = Create("CApiPlugInModule");
    void* resources = GetModuleHandleW(nullptr);
    module->SetObject(Object::ResourceModule, &resources);
    const auto pixels = [](const UniqueBitmap& bitmap) {
        // At 32 bits a pixel the rows need no padding, so 32 * 32 values hold the image exactly.
        std::vector<uint32_t> rows(32 * 32);
        BITMAPINFO info{{sizeof(BITMAPINFOHEADER), 32, 32, 1, 32}};
        EXPECT_EQ(GetDIBits(WindowDC().Get(), bitmap.Get(), 0, 32, rows.data(), &info, DIB_RGB_COLORS), 32);
        return rows;
    };
    EXPECT_EQ(pixels(UniqueBitmap(module->GetIconBitmap(0, 0))),
              pixels(UniqueBitmap(static_cast<HBITMAP>(module->LoadImage()))));

    // The changed handle has to be passed again, since the object holds a copy. The library itself
    // has neither image, so both calls return null.
    resources = plugin.Module();
    module->SetObject(Object::ResourceModule, &resources);
    EXPECT_EQ(module->GetIconBitmap(0, 0), nullptr);
    EXPECT_EQ(module->LoadImage(), nullptr);
}

}  // namespace
