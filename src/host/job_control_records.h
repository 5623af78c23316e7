// The fields of the driver's records that only the job-control lines of the calibration sample read.
// The widths of the texts are the host's: they are read as far as the module has use for them.
#pragma once

#include <algorithm>

#include "host/records.h"

class JobControlUI : public UIRecord {
public:
    explicit JobControlUI(CApiDriverObject& driver) : UIRecord(Of(driver)) {}

    HostFlag JobAccounting() const { return Bit(16, 2); }
    std::span<char> ManagerCode() const { return Text<char>(22, 26); }
    HostFlag Login() const { return ByteFlag(1020); }
    // Either of these two makes the per-user login values good for one job.
    HostFlag OneShotLogin() const { return ByteFlag(1021); }
    HostFlag OneShotUserName() const { return ByteFlag(1022); }
    std::span<char> ShortLoginId() const { return Text<char>(1023, 17); }
    std::span<char> ShortLoginPassword() const { return Text<char>(1040, 65); }
    std::span<char> LongLoginId() const { return Text<char>(1924, 129); }
    std::span<char> LongLoginPassword() const { return Text<char>(2053, 129); }
    std::span<char> AlternativeLoginId() const { return Text<char>(2182, 651); }
    HostFlag LoginSuppressed() const { return ByteFlag(2833); }
    HostFlag FinishNotice() const { return ByteFlag(4184); }
    HostFlag NoticeToUserAddress() const { return ByteFlag(4185); }
    HostFlag NoticeToRecordAddress() const { return ByteFlag(4186); }
    std::span<wchar_t> ShortAddress() const { return Text<wchar_t>(4188, 129); }
    std::span<wchar_t> LongAddress() const { return Text<wchar_t>(5506, 257); }
    HostFlag LoginByUserName() const { return ByteFlag(6024); }
};

enum class LoginFormat : uint16_t { Short = 0, Long = 1 };

class JobControlDevice : public DeviceEntry {
public:
    static constexpr unsigned kFamilyWithoutFinalExit = 15;
    static constexpr unsigned kFamilyWithoutTimeout = 21;

    explicit JobControlDevice(CApiDriverObject& driver) : DeviceEntry(Of(driver)) {}

    // Job accounting needs both this and TakesManagerCode.
    HostFlag KeepsAccounts() const { return Bit(190, 12); }
    HostFlag OmitsTimeout() const { return Bit(190, 24); }
    HostBits<unsigned> ShortModelNumber() const { return Bits(194, 9, 4); }
    HostFlag TakesManagerCode() const { return Bit(198, 26); }
    // ModelNumber holds, in place of ShortModelNumber.
    HostFlag HasLongModelNumber() const { return Bit(198, 30); }
    HostFlag OmitsReadyMessage() const { return Bit(206, 23); }
    HostFlag SendsFinishNotice() const { return Bit(214, 18); }
    HostField<LoginFormat> Login() const { return Value<LoginFormat>(258); }
    HostBits<bool> UsesAlternativeLoginId() const { return Bits<bool>(298, 0, 16); }

    unsigned Model() const { return HasLongModelNumber() ? ModelNumber().Get() : ShortModelNumber().Get(); }
    // The job-control lines name the job's colour mode.
    bool TakesColorMode() const { return PrintsColor() && ColorLevel() >= 4; }
    // The finish notice goes to an address of up to 256 characters, not 128.
    bool TakesLongAddress() const {
        constexpr unsigned kModels[] = {36, 42, 43, 54, 55, 56, 57};
        return DeviceClass() == 3 && std::ranges::count(kModels, Model());
    }
};
