/*
 * Draws SVG text into premultiplied bitmaps, resizes them and writes them as PNG through SDL.
 * SurfaceOver copies no pixels, so a bitmap has to outlive its surface and must not resize its
 * vector meanwhile. Premultiplied colours let Halved average the channels without weighting them
 * by alpha.
 */
#include "engine/render/bitmap.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace knockabout {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Shares the bitmap's memory. SDL has no read-only surfaces.
Surface SurfaceOver(const Bitmap& bitmap) {
    // Writing through the surface is allowed only where the bitmap itself is not const, as with
    // the target in Stretched.
    auto* pixels = const_cast<glm::u8vec4*>(bitmap.Pixels.data());
    const glm::ivec2 size = bitmap.Size;
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels, size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

}  // namespace

std::optional<Bitmap> RasterizeSvg(const std::string& svg, glm::ivec2 size) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // Empty text ends here, as SDL makes no stream of zero bytes.
    if (!source) return std::nullopt;
    const Surface surface(IMG_LoadSizedSVG_RW(source, size.x, size.y), SDL_FreeSurface);
    // The loader leaves the stream open, so it is closed before the result is checked, whether
    // loading worked or not.
    SDL_RWclose(source);
    if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;

    Bitmap bitmap{{surface->w, surface->h}};
    bitmap.Pixels.resize(static_cast<size_t>(surface->w) * surface->h);
    // SDL's rows may be padded and in another format; the copy is packed at four bytes a pixel, as
    // At expects.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.Pixels.data(), surface->w * 4);
    for (glm::u8vec4& pixel : bitmap.Pixels) {
        if (pixel.a == 255) continue;
        // Red 200 at alpha 128 becomes 25600 / 255 = 100; the product is an int, so it does not
        // overflow a byte.
        pixel.r = pixel.r * pixel.a / 255;
        pixel.g = pixel.g * pixel.a / 255;
        pixel.b = pixel.b * pixel.a / 255;
    }
    return bitmap;
}

Bitmap Stretched(const Bitmap& bitmap, glm::ivec2 size) {
    Bitmap stretched{size, std::vector<glm::u8vec4>(static_cast<size_t>(size.x) * size.y)};
    SDL_SoftStretchLinear(SurfaceOver(bitmap).get(), nullptr, SurfaceOver(stretched).get(), nullptr);
    return stretched;
}

Bitmap Halved(const Bitmap& bitmap) {
    const glm::ivec2 size = glm::max(bitmap.Size / 2, 1);
    Bitmap halved{size};
    halved.Pixels.reserve(static_cast<size_t>(size.x) * size.y);
    const glm::ivec2 last = bitmap.Size - 1;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const glm::ivec2 from = glm::min(glm::ivec2(x, y) * 2, last);
            // Matters when a side is one pixel: from and to are then both 0, and that pixel is
            // counted twice instead of reading past the edge.
            const glm::ivec2 to = glm::min(from + 1, last);
            const glm::uvec4 sum = glm::uvec4(bitmap.At(from.x, from.y)) + glm::uvec4(bitmap.At(to.x, from.y)) +
                                   glm::uvec4(bitmap.At(from.x, to.y)) + glm::uvec4(bitmap.At(to.x, to.y));
            // Adding 2 rounds to the nearest value: a sum of 7 gives 2, not 1.
            halved.Pixels.emplace_back((sum + 2u) / 4u);
        }
    }
    return halved;
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const Surface surface = SurfaceOver(bitmap);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace knockabout
