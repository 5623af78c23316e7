#include "module/bitmap.h"

#include "driver/job.h"
#include "support/printer_test.h"

namespace {

using testing::ElementsAre;

// Once with DIB sections and once with plain memory.
class Bitmap : public PrinterTest, public testing::WithParamInterface<bool> {
protected:
    Bitmap() {
        job.drawObject.dibSections = GetParam();
        bitmap.SetTarget(&job);
    }

    ByteView Bits(size_t size) { return {static_cast<const uint8_t*>(bitmap.GetBits()), size}; }

    standin::Job job{driver};
    CObjBitmap bitmap;
    const Bytes data{1, 2, 3, 4};
};

INSTANTIATE_TEST_SUITE_P(Sections, Bitmap, testing::Bool());

TEST_P(Bitmap, TakesBitsInsideItsImageOnly) {
    ASSERT_TRUE(bitmap.SetFormat(101, 10, 1, 1));
    EXPECT_EQ(bitmap.GetStride(), 16U);
    EXPECT_TRUE(bitmap.SetBits(data.data(), 4, 156));
    EXPECT_FALSE(bitmap.SetBits(data.data(), 4, 157));
    EXPECT_FALSE(bitmap.SetBits(data.data(), 4, 0xFFFFFFFE));
    EXPECT_FALSE(bitmap.SetBits(nullptr, 4, 0));

    EXPECT_EQ(bitmap.GetHBitmap() != nullptr, GetParam());
    const uint8_t fresh = GetParam() ? 0 : 0xFF;
    EXPECT_THAT(Bits(160).last(5), ElementsAre(fresh, 1, 2, 3, 4));
}

TEST_P(Bitmap, SizesNeitherOverflowNorGoNegative) {
    EXPECT_TRUE(bitmap.SetFormat(0, 0, 0, 0));
    EXPECT_EQ(bitmap.GetInfoHeader()->biSizeImage, 4U);
    EXPECT_FALSE(bitmap.SetFormat(0x40000000, 0x40000000, 32, 1));
    EXPECT_FALSE(bitmap.SetFormat(0x80000000, 1, 1, 1));
    // A row of 2^28 bytes, whose stride the host's 32 bits cannot count.
    EXPECT_FALSE(bitmap.SetFormat(0x7FFFFFFF, 1, 1, 1));

    // The bit count and the planes are 16-bit fields.
    EXPECT_TRUE(bitmap.SetFormat(8, 8, 0x10008, 0x10000));
    EXPECT_THAT(*bitmap.GetInfoHeader(), testing::AllOf(testing::Field(&BITMAPINFOHEADER::biBitCount, 8),
                                                        testing::Field(&BITMAPINFOHEADER::biPlanes, 1),
                                                        testing::Field(&BITMAPINFOHEADER::biSizeImage, 64U)));

    // A negative height is a top-down image of as many rows.
    EXPECT_TRUE(bitmap.SetFormat(32, -3, 1, 1));
    EXPECT_EQ(bitmap.GetInfoHeader()->biSizeImage, 12U);
    EXPECT_NE(bitmap.CreateDIB(nullptr), 0U);
    EXPECT_EQ(bitmap.GetInfoHeader()->biSizeImage, 12U);

    // A negative width has a negative stride, and so a negative size, which unsigned is gigabytes.
    bitmap.GetInfoHeader()->biWidth = -100;
    int allocations = 0;
    const auto counted = FAKE(GlobalAlloc, [&](UINT, SIZE_T) {
        ++allocations;
        return HGLOBAL{};
    });
    EXPECT_EQ(bitmap.CreateDIB(nullptr), 0U);
    EXPECT_EQ(bitmap.GetStride(), static_cast<uint32_t>(-12));
    EXPECT_EQ(allocations, 0);
}

// The host may write a header of no pixels. Plain memory then holds no bytes, which nothing is copied into;
// a DIB section is not made, and the bits from before stay.
TEST_P(Bitmap, AnImageOfNoPixelsTakesNoBits) {
    ASSERT_TRUE(bitmap.SetFormat(8, 8, 1, 1));
    ASSERT_TRUE(bitmap.SetBits(data.data(), 4, 0));
    for (LONG BITMAPINFOHEADER::*side : {&BITMAPINFOHEADER::biWidth, &BITMAPINFOHEADER::biHeight}) {
        BITMAPINFOHEADER& header = *bitmap.GetInfoHeader();
        header.*side = 0;
        EXPECT_EQ(bitmap.CreateDIB(nullptr) != 0, !GetParam());
        EXPECT_EQ(header.biSizeImage, GetParam() ? 32U : 0U);
        EXPECT_EQ(bitmap.SetBits(data.data(), 4, 0), GetParam());
        header.*side = 8;
    }
}

TEST_P(Bitmap, HasNoBitsWithoutMemoryOrADrawObject) {
    bitmap.SetFormat(8, 8, 1, 1);
    {
        const auto noMemory = FAKE(GlobalAlloc, [](auto...) { return nullptr; });
        const auto noSection = FAKE(CreateDIBSection, [](auto...) { return nullptr; });
        EXPECT_EQ(bitmap.CreateDIB(nullptr), 0U);
    }
    job.hasDrawObject = false;
    EXPECT_FALSE(bitmap.SetBits(data.data(), 4, 0));
    EXPECT_EQ(bitmap.GetBits(), nullptr);
}

TEST_P(Bitmap, JpegBitsGetABufferOfTheStatedSize) {
    EXPECT_FALSE(bitmap.SetJPEGBits(data.data(), 4, 0));
    bitmap.GetInfoHeader()->biSizeImage = 6;
    EXPECT_FALSE(bitmap.SetJPEGBits(data.data(), 4, 3));
    EXPECT_TRUE(bitmap.SetJPEGBits(data.data(), 4, 2));
    EXPECT_THAT(Bits(6).last(4), ElementsAre(1, 2, 3, 4));
}

// A copy from no bitmap leaves everything as it was; one from itself keeps the format and, as every copy
// does, drops the bits.
TEST_P(Bitmap, CopiesAFormatFromNoneOrFromItself) {
    ASSERT_TRUE(bitmap.SetFormat(101, 10, 1, 1));
    bitmap.GetColorTable()[1] = {1, 2, 3};
    ASSERT_TRUE(bitmap.SetBits(data.data(), 4, 0));

    EXPECT_EQ(bitmap.CopyFormat(nullptr), &bitmap);
    EXPECT_THAT(Bits(4), ElementsAre(1, 2, 3, 4));

    EXPECT_EQ(bitmap.CopyFormat(&bitmap), &bitmap);
    EXPECT_EQ(bitmap.GetBits(), nullptr);
    EXPECT_EQ(bitmap.GetStride(), 16U);
    EXPECT_EQ(bitmap.GetInfoHeader()->biHeight, 10);
    EXPECT_THAT(bitmap.GetColorTable()[1], testing::FieldsAre(1, 2, 3, 0));
    ASSERT_TRUE(bitmap.SetBits(data.data(), 4, 156));
    EXPECT_THAT(Bits(160).first(1), ElementsAre(GetParam() ? 0 : 0xFF));
}

// A header may claim more colours than the table holds. Here the bitmap ends where readable memory ends, so
// that reading past its table faults.
TEST_F(PrinterTest, BitmapsPaletteTakesNoMoreColoursThanItsTableHolds) {
    constexpr size_t kPage = 4096;
    auto* const memory =
        static_cast<uint8_t*>(VirtualAlloc(nullptr, 2 * kPage, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    DWORD was = 0;
    ASSERT_TRUE(VirtualProtect(memory + kPage, kPage, PAGE_NOACCESS, &was));
    static_assert(sizeof(CObjBitmap) % alignof(CObjBitmap) == 0);
    CObjBitmap* const bitmap = new (memory + kPage - sizeof(CObjBitmap)) CObjBitmap;

    bitmap->SetFormat(8, 8, 8, 1);
    bitmap->GetInfoHeader()->biClrUsed = 1000;
    const std::span colors(bitmap->GetColorTable(), 256);
    for (size_t i = 0; i < colors.size(); ++i)
        colors[i] = {.rgbBlue = 7, .rgbGreen = uint8_t(~i), .rgbRed = uint8_t(i)};
    std::array<PALETTEENTRY, 257> entries{};
    EXPECT_EQ(GetPaletteEntries(bitmap->GetPalette(), 0, entries.size(), entries.data()), 256U);
    EXPECT_THAT(entries[255], testing::FieldsAre(255, 0, 7, 0));

    // The colours follow a longer header where it ends, as far as the table goes.
    bitmap->SetFormat(8, 8, 8, 1);
    bitmap->GetInfoHeader()->biSize = sizeof(BITMAPV5HEADER);
    bitmap->GetInfoHeader()->biClrUsed = 0;
    EXPECT_EQ(GetPaletteEntries(bitmap->GetPalette(), 0, entries.size(), entries.data()), 235U);
    EXPECT_THAT(entries[0], testing::FieldsAre(21, 234, 7, 0));
    EXPECT_THAT(entries[234], testing::FieldsAre(255, 0, 7, 0));

    std::destroy_at(bitmap);
    VirtualFree(memory, 0, MEM_RELEASE);
}

// A DIB section, as a host selects it into its contexts.
class SelectedBitmap : public PrinterTest {
protected:
    SelectedBitmap() { bitmap.SetTarget(&job); }

    standin::Job job{driver};
    CObjBitmap bitmap;
};

TEST_F(SelectedBitmap, LendsItsObjectsToAContextAndReleasesThemWithItsFormat) {
    bitmap.SetFormat(8, 8, 1, 1);
    bitmap.GetColorTable()[0] = {255, 255, 0};

    const MemoryDC context;
    const HGDIOBJ ownPalette = GetCurrentObject(context.Get(), OBJ_PAL);
    const HBITMAP section = bitmap.SelectInto(context.Get());
    const HPALETTE palette = bitmap.GetPalette();
    EXPECT_EQ(GetPixel(context.Get(), 0, 0), RGB(0, 255, 255));
    EXPECT_EQ(GetCurrentObject(context.Get(), OBJ_PAL), palette);
    EXPECT_EQ(GetPaletteEntries(palette, 0, 0, nullptr), 2U);

    CObjBitmap other;
    other.SetFormat(5, 6, 0, 0);
    other.Set24Bit();
    bitmap.CopyFormat(&other);
    EXPECT_EQ(GetCurrentObject(context.Get(), OBJ_PAL), ownPalette);
    EXPECT_EQ(GetObjectType(section), 0U);
    EXPECT_EQ(GetObjectType(palette), 0U);
    EXPECT_EQ(bitmap.GetStride(), 16U);
    EXPECT_FALSE(bitmap.RealizePalette(context.Get()));
}

// However the format goes (a copy over it, a new one, or the bitmap with it), the context gets back what our
// objects replaced there, so that they can be deleted.
TEST_F(SelectedBitmap, GivesItsContextBackWhatItHadWhenItsFormatGoes) {
    using Release = void (*)(std::unique_ptr<CObjBitmap>&);
    const std::pair<const char*, Release> releases[] = {
        {"copied over", [](auto& mask) { mask->CopyFormat(std::make_unique<CObjBitmap>().get()); }},
        {"formatted anew", [](auto& mask) { mask->SetFormat(16, 16, 1, 1); }},
        {"deleted by the host", [](auto& mask) { mask.release()->Destroy(kFreeMemory); }},
    };
    for (const auto& [name, release] : releases) {
        SCOPED_TRACE(name);
        auto mask = std::make_unique<CObjBitmap>();
        mask->SetTarget(&job);
        mask->SetFormat(8, 8, 1, 1);
        const MemoryDC context;
        const HGDIOBJ ownBits = GetCurrentObject(context.Get(), OBJ_BITMAP);
        const HGDIOBJ ownPalette = GetCurrentObject(context.Get(), OBJ_PAL);
        const HBITMAP section = mask->SelectInto(context.Get());
        const HPALETTE palette = mask->GetPalette();
        ASSERT_EQ(GetCurrentObject(context.Get(), OBJ_PAL), palette);

        release(mask);
        EXPECT_EQ(GetCurrentObject(context.Get(), OBJ_BITMAP), ownBits);
        EXPECT_EQ(GetCurrentObject(context.Get(), OBJ_PAL), ownPalette);
        EXPECT_EQ(GetObjectType(section), 0U);
        EXPECT_EQ(GetObjectType(palette), 0U);
    }
}

// A host may select the mask into a memory context, realise its palette where it draws, and then copy it.
TEST_F(SelectedBitmap, StaysInItsContextWhileItsPaletteIsRealisedInAnother) {
    bitmap.SetFormat(32, 2, 1, 1);
    bitmap.GetColorTable()[1] = {255, 255, 255};
    const Bytes inkThenWhite{0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF};
    ASSERT_TRUE(bitmap.SetBits(inkThenWhite.data(), inkThenWhite.size(), 0));

    const MemoryDC mask;
    const MemoryDC page;
    const UniqueBitmap pageBits(CreateBitmap(32, 2, 1, 32, nullptr));
    const HGDIOBJ pagesOwnBits = SelectObject(page.Get(), pageBits.Get());
    const HGDIOBJ masksOwnBits = GetCurrentObject(mask.Get(), OBJ_BITMAP);
    const HGDIOBJ masksOwnPalette = GetCurrentObject(mask.Get(), OBJ_PAL);
    const HGDIOBJ pagesOwnPalette = GetCurrentObject(page.Get(), OBJ_PAL);

    const HBITMAP section = bitmap.SelectInto(mask.Get());
    ASSERT_TRUE(bitmap.RealizePalette(page.Get()));
    EXPECT_EQ(GetCurrentObject(mask.Get(), OBJ_BITMAP), section);
    EXPECT_EQ(GetCurrentObject(mask.Get(), OBJ_PAL), masksOwnPalette);
    EXPECT_EQ(GetCurrentObject(page.Get(), OBJ_PAL), bitmap.GetPalette());
    BitBlt(page.Get(), 0, 0, 32, 2, mask.Get(), 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(page.Get(), 7, 1), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(page.Get(), 8, 1), RGB(255, 255, 255));

    // Each context gets back what it had.
    bitmap.SelectInto(nullptr);
    EXPECT_EQ(GetCurrentObject(mask.Get(), OBJ_BITMAP), masksOwnBits);
    EXPECT_EQ(GetCurrentObject(page.Get(), OBJ_PAL), pagesOwnPalette);
    SelectObject(page.Get(), pagesOwnBits);
}

TEST_F(PrinterTest, BitmapInAFileMappingKeepsItsBitsThereAndFreesNoneOfIt) {
    const UniqueKernelHandle mapping(
        CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, nullptr));
    auto* const view = static_cast<uint8_t*>(MapViewOfFile(mapping.Get(), FILE_MAP_WRITE, 0, 0, 0));
    ASSERT_NE(view, nullptr);
    standin::Job job(driver);
    CObjBitmap* const bitmap = CObjBitmap::PlaceIn(view, mapping.Get());
    bitmap->SetTarget(&job);
    bitmap->SetFormat(8, 8, 1, 1);

    CObjBitmap other;
    bitmap->CopyFormat(&other);
    EXPECT_TRUE(bitmap->SetBits(Bytes{1, 2, 3, 4}.data(), 4, 0));
    const HBITMAP section = bitmap->GetHBitmap();
    bitmap->Destroy(kFreeMemory);
    EXPECT_EQ(GetObjectType(section), 0U);
    EXPECT_THAT(ByteView(view + sizeof(CObjBitmap), 4), ElementsAre(1, 2, 3, 4));
    UnmapViewOfFile(view);
}

}  // namespace
