#include <gtest/gtest.h>

#include <cstring>

#include "host/job_objects.h"

namespace {

// GCC keeps a pointer to a virtual member as its offset in the table, plus one.
template <class Member>
size_t SlotOf(Member member) {
    size_t offset = 0;
    std::memcpy(&offset, &member, sizeof offset);
    return offset / sizeof(void*);
}

#define EXPECT_SLOT(member, slot) EXPECT_EQ(SlotOf(&member), size_t{slot})

// The stand-in driver shares these declarations, so no other test would notice a miscounted gap.
// Each member here is the first behind one.
TEST(HostSlots, ReservedSlotsKeepEveryOperationAtItsNumber) {
    EXPECT_SLOT(CApiModuleInstaller::GetFileValue, 5);
    EXPECT_SLOT(CApiModuleInstaller::SetDriverValue, 12);
    EXPECT_SLOT(CApiModuleInstaller::CanInstall, 14);
    EXPECT_SLOT(CApiModuleInstaller::AnsiToWide, 18);
    EXPECT_SLOT(CApiModuleInstaller::FormatModuleNameW, 20);

    EXPECT_SLOT(CApiSystemObject::GetStringMode, 24);
    EXPECT_SLOT(CApiSystemObject::GetDefaultPluginData, 29);

    EXPECT_SLOT(CApiDriverObject::IsEditable, 2);
    EXPECT_SLOT(CApiDriverObject::GetPrinterName, 8);
    EXPECT_SLOT(CApiDriverObject::FindPluginData, 17);
    EXPECT_SLOT(CApiDriverObject::GetDeviceTableEntry, 21);
    EXPECT_SLOT(CApiDriverObject::GetDevModeW, 32);
    EXPECT_SLOT(CApiDriverObject::FindPluginDataIn, 35);
    EXPECT_SLOT(CApiDriverObject::UsesUserValues, 53);
    EXPECT_SLOT(CApiDriverObject::GetUIRecord, 68);
    EXPECT_SLOT(CApiDriverObject::GetPageGeometry1, 71);
    EXPECT_SLOT(CApiDriverObject::GetPrivateDevMode, 76);
    EXPECT_SLOT(CApiDriverObject::GetResolution, 85);
    EXPECT_SLOT(CApiDriverObject::GetUILanguage, 93);
    EXPECT_SLOT(CApiDriverObject::ToKeyName, 105);
    EXPECT_SLOT(CApiDriverObject::CopyName, 109);
    EXPECT_SLOT(CApiDriverObject::SetDriverValue, 116);
    EXPECT_SLOT(CApiDriverObject::OpenValueStore, 127);
    EXPECT_SLOT(CApiDriverObject::DeleteUserValue, 132);
    EXPECT_SLOT(CApiDriverObject::GetInstaller, 212);
    EXPECT_SLOT(CApiDriverObject::NeedsRelayout, 215);

    EXPECT_SLOT(CApiJobObject::WritePageData, 1);
    EXPECT_SLOT(CApiJobObject::GetDocumentName, 5);
    EXPECT_SLOT(CApiJobObject::GetScalingRecord, 10);
    EXPECT_SLOT(CApiJobObject::GetDrawObject, 16);
    EXPECT_SLOT(CApiJobObject::GetPageBitmap, 23);
    EXPECT_SLOT(CApiJobObject::SaveOrientation, 59);

    EXPECT_SLOT(CApiPageObject::DrawMask, 10);
    EXPECT_SLOT(CApiPageObject::BeginModuleOutput, 33);
    EXPECT_SLOT(CApiDrawObject::DrawMask, 7);
    EXPECT_SLOT(CApiDrawObject::UsesDibSections, 52);
    EXPECT_SLOT(CApiSharedStateFeatureSet::GetSharedState, 24);
}

}  // namespace
