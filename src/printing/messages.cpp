/*
 * Shows the message boxes of a printing job, each of which holds up the caller until the user
 * answers. Reports and offers take their text from the module's resources and pass through Show,
 * which sets the reading direction. The diagnostics box goes straight to the system with a fixed
 * English text.
 */
#include "printing/messages.h"

#include "formats/text.h"
#include "host/language.h"
#include "module/resource_handler.h"
#include "resource.h"

namespace {

std::wstring Text(CApiDriverObject& driver, UINT id) {
    return LoadText(CResourceHandler::For(driver).get(), id);
}

// Reads as the page's boxes do in the language in force.
int Show(CApiDriverObject& driver, const std::wstring& text, const std::wstring& caption, UINT buttons) {
    return MessageBoxW(GetActiveWindow(), text.c_str(), caption.c_str(),
                       buttons | ReadingFlags(IsRightToLeft(UiLanguage(driver))));
}

int ShowTrackingMessage(CApiDriverObject& driver, UINT textId, UINT buttons) {
    return Show(driver, Text(driver, textId), Text(driver, IDS_ID_PRINT_ERROR_CAPTION), buttons);
}

}  // namespace

void ReportImageError(CApiDriverObject& driver, UINT textId) {
    Show(driver, Text(driver, textId), CaptionFromLabel(Text(driver, IDS_TITLE), driver.GetUILanguage()),
         MB_OK);
}

void ReportTrackingError(CApiDriverObject& driver) {
    ShowTrackingMessage(driver, IDS_MSG_ID_EMBED_FAILED, MB_OK);
}

bool OfferUpperRightMode(CApiDriverObject& driver) {
    // Closing the box or pressing Escape counts as Cancel. A box that could not be shown returns
    // 0, which counts as consent.
    return ShowTrackingMessage(driver, IDS_MSG_ID_USE_UPPER_RIGHT, MB_OKCANCEL) != IDCANCEL;
}

void ShowTrackingDiagnostics(uint32_t threshold, uint32_t embeddedCount) {
    const std::string text = Printf("Threshold: %d, actually embedded: %d", static_cast<int>(threshold),
                                    static_cast<int>(embeddedCount));
    MessageBoxA(GetActiveWindow(), text.c_str(), "ID Tracking Info", MB_OK);
}
