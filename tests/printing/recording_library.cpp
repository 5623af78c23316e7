#include "printing/recording_library.h"

#include "base/files.h"
#include "host/driver_files.h"

RecordingLibrary::RecordingLibrary(const DriverFolder& folder, HMODULE module)
    : m_redirect(REDIRECT_IMPORT({module}, GetProcAddress, [this](HMODULE library, const char* name) {
          return FindExport(library, name);
      })) {
    // Any library will do, since its export is supplied here.
    const Bytes anyLibrary = ReadWholeFile(folder.Directory() + L"XRPLSWIP.DLL", kMaxRasterBytes).value();
    for (const wchar_t* file : {L"XRPLSW02.dll", L"XRPLSW01.dll", L"XRPLID01.dll"})
        folder.Write(file, anyLibrary);
}

FARPROC RecordingLibrary::FindExport(HMODULE library, const char* name) {
    if (std::string_view(name) != kCreatePackageDataExport) return m_getProcAddress(library, name);
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(library, path, MAX_PATH);
    m_file = FileNameOf(path);
    if (withoutExport.contains(m_file)) return nullptr;

    static RecordingLibrary* current;
    current = this;
    const auto entry = +[](SecurityPackageRecord* request) { current->Answer(*request); };
    return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(entry));
}

void RecordingLibrary::Answer(SecurityPackageRecord& request) {
    const bool isPattern = request.mode != PackageMode::Tracking;
    Call& call = calls.emplace_back(Call{m_file, request});
    call.content.assign(request.contentBits, request.contentBits + request.contentSize);
    if (isPattern)
        call.image.assign(request.pattern.imageBits, request.pattern.imageBits + request.pattern.imageSize);

    const Bytes& output = request.maskOutput ? raster.bits : stream;
    if (call.IsSizeCall()) {
        request.result = result;
        request.outputSize = output.size();
        request.outputWidth = raster.size.width;
        request.outputHeight = raster.size.height;
        if (isPattern && request.pattern.footer[0]) request.pattern.footerOutputSize = footer.size();
    } else {
        std::ranges::copy(output, request.output);
        if (isPattern && request.pattern.footerOutput)
            std::ranges::copy(footer, request.pattern.footerOutput);
    }
    if (afterAnswer) afterAnswer(request);
}
