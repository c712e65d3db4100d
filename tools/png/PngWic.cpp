// SPDX-License-Identifier: MIT

// PNG files on Windows, through the Windows Imaging Component: the tests' pictures in the
// Windows build, which has no libpng.

#include "tools/png/Png.h"

#include <windows.h>

#include <wincodec.h>

#include <stdexcept>
#include <string>

namespace pngfile {

namespace {

// Releases a COM interface when it goes.
template<class Interface> class Com {
public:
    Com() = default;
    // Safe to run on an empty holder, as when the call that should have filled it failed.
    ~Com()
    {
        if (m_pointer)
            m_pointer->Release();
    }
    // A copy would release the same interface twice.
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;

    Interface* operator->() const { return m_pointer; }
    Interface* get() const { return m_pointer; }
    // For calls that return a new interface through a pointer. Use it on an empty holder: a
    // pointer already held would be overwritten without being released.
    Interface** out() { return &m_pointer; }

private:
    Interface* m_pointer = nullptr;
};

// FAILED looks at the sign of the result, so success codes other than S_OK pass.
void check(HRESULT result, const char* what, const std::filesystem::path& file)
{
    if (FAILED(result))
        throw std::runtime_error(std::string(what) + " " + file.string());
}

// Makes the imaging factory at the first call and hands out the same one afterwards. The file
// serves the error message alone.
Com<IWICImagingFactory>& factory(const std::filesystem::path& file)
{
    // COM must be initialised on the thread before CoCreateInstance; being static, this runs once,
    // at the first call.
    static const HRESULT initialised = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)initialised;
    static Com<IWICImagingFactory> made;
    // If creation throws, made stays empty and the next call tries again.
    if (!made.get())
        check(CoCreateInstance(
                  CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(made.out())),
            "no imaging component to read", file);
    return made;
}

} // namespace

// The encoder dictates the order: stream, encoder, frame, the frame's size and format, pixels,
// then the commits.
void writePng(const Pixels& pixels, const std::filesystem::path& file)
{
    const std::size_t channels = static_cast<std::size_t>(pixels.channels);
    if (pixels.width <= 0 || pixels.height <= 0
        || pixels.bytes.size()
            != static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * channels)
        throw std::runtime_error("cannot write " + file.string() + ": the pixels do not fill the picture");
    // Declared first and so destroyed last, after the encoder and frame that write through it.
    Com<IWICStream> stream;
    check(factory(file)->CreateStream(stream.out()), "cannot write", file);
    check(stream->InitializeFromFilename(file.c_str(), GENERIC_WRITE), "cannot write", file);
    Com<IWICBitmapEncoder> encoder;
    check(
        factory(file)->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out()), "cannot write", file);
    check(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache), "cannot write", file);
    Com<IWICBitmapFrameEncode> frame;
    check(encoder->CreateNewFrame(frame.out(), nullptr), "cannot write", file);
    check(frame->Initialize(nullptr), "cannot write", file);
    check(frame->SetSize(static_cast<UINT>(pixels.width), static_cast<UINT>(pixels.height)), "cannot write",
        file);
    WICPixelFormatGUID format
        = pixels.channels == Channels::Rgba ? GUID_WICPixelFormat32bppRGBA : GUID_WICPixelFormat24bppRGB;
    check(frame->SetPixelFormat(&format), "cannot write", file);
    // Rows are packed without padding, so the stride is width times bytes a pixel: 100 pixels of
    // Rgba give 400.
    const UINT stride = static_cast<UINT>(static_cast<std::size_t>(pixels.width) * channels);
    check(frame->WritePixels(static_cast<UINT>(pixels.height), stride, static_cast<UINT>(pixels.bytes.size()),
              const_cast<BYTE*>(pixels.bytes.data())),
        "cannot write", file);
    // The frame has to be committed before the encoder, whose commit finishes the file.
    check(frame->Commit(), "cannot write", file);
    check(encoder->Commit(), "cannot write", file);
}

Pixels readPng(const std::filesystem::path& file)
{
    Com<IWICBitmapDecoder> decoder;
    check(factory(file)->CreateDecoderFromFilename(
              file.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand, decoder.out()),
        "cannot read", file);
    Com<IWICBitmapFrameDecode> frame;
    // A PNG read here has its picture in frame 0.
    check(decoder->GetFrame(0, frame.out()), "cannot decode", file);
    UINT width = 0;
    UINT height = 0;
    check(frame->GetSize(&width, &height), "cannot decode", file);
    // Checked before the buffer below is sized from these numbers; a side of 32768 still passes.
    if (width == 0 || height == 0 || width > 1u << 15 || height > 1u << 15)
        throw std::runtime_error("cannot read " + file.string() + ": unreasonable size");
    // Premultiplied, an alpha channel is laid onto black.
    Com<IWICFormatConverter> converter;
    check(factory(file)->CreateFormatConverter(converter.out()), "cannot decode", file);
    // Premultiplying scales a colour by its alpha: red 200 at alpha 128 becomes about 100, just
    // what it would show over black. Opaque pixels are unchanged.
    check(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppPRGBA, WICBitmapDitherTypeNone, nullptr,
              0.0, WICBitmapPaletteTypeCustom),
        "cannot decode", file);
    std::vector<BYTE> rgba(static_cast<std::size_t>(width) * height * 4);
    // A null rectangle asks for the whole picture.
    check(converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(rgba.size()), rgba.data()),
        "cannot decode", file);
    Pixels pixels { static_cast<int>(width), static_cast<int>(height), Channels::Rgb, {} };
    pixels.bytes.reserve(static_cast<std::size_t>(width) * height * 3);
    // Drops the fourth byte of each pixel; the colours already carry the alpha's effect.
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        pixels.bytes.insert(pixels.bytes.end(), { rgba[i], rgba[i + 1], rgba[i + 2] });
    return pixels;
}

} // namespace pngfile
