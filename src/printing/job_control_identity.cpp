// The job-control lines that say who prints: the login, the finish notice and the accounting code.
#include <algorithm>

#include "base/code_page.h"
#include "base/windows_version.h"
#include "host/driver_values.h"
#include "printing/job_control.h"
#include "printing/user_values.h"

namespace {

// These count the terminator.
constexpr size_t kLoginCharacters = 400;
constexpr size_t kLoginSize = 512;
constexpr size_t kAlternativeLoginSize = 1284;

constexpr size_t kStoredLoginPasswordSize = 65;
constexpr size_t kShortAddressLength = 128;
constexpr size_t kLongAddressLength = 256;
constexpr size_t kSharedCodeLength = 23;
// What a line of 200 bytes leaves for the code.
constexpr size_t kCodeLength = 200 - std::string_view("@PJL SET QJOBMANAGERCODE=\"\"\r\n").size();

std::optional<std::string> ReadSharedText(CApiDriverObject& driver, const char* name) {
    const Bytes value = ReadValue(driver, Store::Shared, name);
    if (value.empty()) return std::nullopt;
    return std::string(value.begin(), std::ranges::find(value, 0));
}

// The way through UTF-16 replaces what the code page does not know. A text that does not fit comes out
// empty. Unlike Widen and Narrow, this leaves no copy of a password behind.
Secret MakePJLString(CApiDriverObject& driver, const char* escaped, size_t outputSize) {
    wchar_t wide[kLoginCharacters];
    Secret output(outputSize);
    const std::span<char> buffer = output.Buffer();
    if (!MultiByteToWideChar(GetACP(), 0, escaped, -1, wide, kLoginCharacters) ||
        !WideCharToMultiByte(GetACP(), 0, wide, -1, buffer.data(), buffer.size(), nullptr, nullptr)) {
        ReportConversionFailure("BaseDlg");
        SetFieldText(buffer, "");
    }
    SecureZeroMemory(wide, sizeof wide);

    if (driver.GetPlatform() == Platform::Ansi && GetWindowsVersion().minor == 0) {
        KeepSingleByteText(buffer);
        if (output.Text().empty()) SetFieldText(buffer, "No JobName");
    }
    return output;
}

}  // namespace

void CSecPkgPJL::WriteLogin() {
    if (!m_ui.Login() || m_ui.LoginSuppressed()) return;
    const bool byUserName = m_ui.OneShotUserName() && !m_ui.OneShotLogin() && m_ui.LoginByUserName();
    const bool perUser = UseUserLogin(m_driver);

    WriteLoginValue(byUserName ? "USERNAME" : "QLOGINID", LoginId(perUser),
                    m_device.UsesAlternativeLoginId() ? kAlternativeLoginSize : kLoginSize);
    if (!byUserName) WriteLoginValue("QLOGINPWD", LoginPassword(perUser).Text(), kLoginSize);
}

void CSecPkgPJL::WriteFinishNotice() {
    if (m_ui.FinishNotice()) m_pjl.SetText("QJOBFINISHNOTICE", NoticeAddress());
}

void CSecPkgPJL::WriteJobAccounting() {
    if (!m_ui.JobAccounting() || FieldText(m_ui.ManagerCode()).empty()) return;
    if (m_device.TakesManagerCode() && m_device.KeepsAccounts())
        m_pjl.SetText("QJOBMANAGERCODE", ManagerCode());
}

void CSecPkgPJL::WriteLoginValue(std::string_view variable, std::string_view text, size_t outputSize) {
    Secret escaped(2 * text.size() + 1);
    EscapeQuotes(text, escaped.Buffer());
    m_pjl.SetText(variable, MakePJLString(m_driver, escaped.Buffer().data(), outputSize).Text(),
                  PjlWriter::Quotes::Escaped);
}

std::optional<Secret> CSecPkgPJL::TakeLoginValue(const char* name) {
    return IsOneShotLogin() ? TakeUserValue(m_driver, name) : ReadUserValue(m_driver, name);
}

std::string CSecPkgPJL::LoginId(bool perUser) {
    std::span<char> field = IsLongLogin() ? m_ui.LongLoginId() : m_ui.ShortLoginId();
    if (m_device.UsesAlternativeLoginId()) field = m_ui.AlternativeLoginId();
    if (!perUser) return ReadSharedText(m_driver, kLoginIdValue).value_or(std::string(FieldText(field)));
    const std::optional<Secret> value = TakeLoginValue(kLoginIdValue);
    return std::string(value ? value->Text() : FieldText(field));
}

Secret CSecPkgPJL::LoginPassword(bool perUser) {
    if (std::optional<Secret> value = perUser ? TakeLoginValue(kLoginPasswordValue) : std::nullopt) {
        if (IsOneShotLogin()) return std::move(*value);
        const std::string_view stored(value->Buffer().data(), value->Buffer().size());
        return DecipherPassword(AsBytes(stored.substr(0, kStoredLoginPasswordSize)));
    }
    const std::span<char> field = IsLongLogin() ? m_ui.LongLoginPassword() : m_ui.ShortLoginPassword();
    Secret password(field.size());
    std::ranges::copy(FieldText(field), password.Buffer().begin());
    return password;
}

std::string CSecPkgPJL::NoticeAddress() {
    const bool isLong = m_device.TakesLongAddress();
    const size_t length = isLong ? kLongAddressLength : kShortAddressLength;
    if (m_ui.NoticeToUserAddress()) {
        const std::optional<Secret> value = ReadUserValue(m_driver, kEmailValue);
        if (value) return std::string(CutText(value->Text(), length));
    } else if (m_ui.NoticeToRecordAddress()) {
        DeleteUserValue(m_driver, kEmailValue);
    } else {
        return {};
    }
    return NarrowToFit(FieldText(isLong ? m_ui.LongAddress() : m_ui.ShortAddress()), GetACP(), length);
}

std::string CSecPkgPJL::ManagerCode() {
    const std::string inRecord(FieldText(m_ui.ManagerCode()));
    if (!UseJobAccount(m_driver)) {
        const std::optional<std::string> shared = ReadSharedText(m_driver, kJobAccountValue);
        return shared ? shared->substr(0, kSharedCodeLength) : inRecord;
    }
    const std::optional<Secret> value = ReadUserValue(m_driver, kJobAccountValue);
    ForgetNotedPrinter();
    return value ? std::string(CutText(value->Text(), kCodeLength)) : inRecord;
}
