// The fields of the driver's records that only the marking of pages reads.
#pragma once

#include "host/records.h"

class PrintUI : public UIRecord {
public:
    explicit PrintUI(CApiDriverObject& driver) : UIRecord(Of(driver)) {}

    // In that printer language, the page's own flag tells a back side, not the job's.
    HostFlag PclXlPageTellsSide() const { return Bit(8, 19); }
    HostFlag QpdlPageTellsSide() const { return Bit(8, 20); }
};

class PrintDevice : public DeviceEntry {
public:
    explicit PrintDevice(CApiDriverObject& driver) : DeviceEntry(Of(driver)) {}

    HostFlag ShowsTrackingDiagnostics() const { return Bit(210, 19); }
    // For each of these, 0 means that the device has no preference.
    HostField<uint16_t> PrinterShading() const { return Value<uint16_t>(264); }
    HostField<uint16_t> TrackingThreshold() const { return Value<uint16_t>(276); }
    HostField<uint16_t> CyanShading() const { return Value<uint16_t>(284); }
    HostField<uint16_t> MagentaShading() const { return Value<uint16_t>(286); }
};

class PrintSettings : public PrivateDevMode {
public:
    // The booklet's cover is a sheet of its own.
    static constexpr unsigned kSeparateCover = 1;

    explicit PrintSettings(PrivateDevMode settings) : PrivateDevMode(settings) {}
    explicit PrintSettings(CApiDriverObject& driver) : PrivateDevMode(Of(driver)) {}

    HostFlag TwoSided() const { return Bit(64, 0); }
    // The page's own flag tells a back side, not the job's.
    HostFlag PageTellsSide() const { return Bit(64, 1); }
    HostFlag Booklet() const { return Bit(68, 0); }
    HostBits<unsigned> BookletCover() const { return Bits(68, 2, 2); }
    HostFlag CoverEndsRun() const { return Bit(124, 6); }
    HostFlag MarksEveryBackSide() const { return Bit(128, 0); }
    // The job goes by the first of these two names that is not empty, not by its document's.
    HostFlag HasOwnJobName() const { return Bit(156, 0); }
    std::span<char> JobName() const { return Text<char>(160, 212); }
    HostFlag LockEngaged() const { return ByteFlag(900); }
    HostFlag LockReleased() const { return ByteFlag(901); }
    HostFlag LeavesBackSidesBlank() const { return ByteFlag(997); }
    HostFlag FixedOrientation() const { return ByteFlag(1028); }
    // Such jobs leave back sides blank too.
    HostFlag NumbersEachJobAnew() const { return ByteFlag(2460); }
    std::span<char> DefaultJobName() const { return Text<char>(4356, 256); }
};
