#include "engine/ui/font/font.h"

#include <algorithm>
#include <condition_variable>
#include <initializer_list>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <glm/common.hpp>

#include "engine/text/utf8.h"

namespace knockabout {
namespace {

/// Glyphs are drawn this much larger than their fields, which keeps the fields' edges smooth.
constexpr int Oversampling = 5;
constexpr int PixelsPerEm = Font::FieldPixelsPerEm * Oversampling;

struct Metrics {
    int Left = 0, Right = 0, Bottom = 0, Top = 0, Advance = 0;
};

Metrics MetricsOf(TTF_Font* face, char32_t character) {
    Metrics metrics;
    TTF_GlyphMetrics32(face, character, &metrics.Left, &metrics.Right, &metrics.Bottom, &metrics.Top, &metrics.Advance);
    return metrics;
}

/// The width of the characters between two bars, which hide how far the outer ones overhang.
int ShapedWidth(TTF_Font* face, std::initializer_list<char32_t> characters) {
    std::string text = "|";
    for (const char32_t character : characters) Utf8::Append(text, character);
    text += '|';
    int width = 0;
    TTF_SizeUTF8(face, text.c_str(), &width, nullptr);
    return width;
}

/// The coverage of a rendered glyph, cut down to its ink.
GreyBitmap Ink(const SDL_Surface& surface) {
    const auto* pixels = static_cast<const uint8_t*>(surface.pixels);
    int left = surface.w, top = surface.h, right = -1, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (pixels[y * surface.pitch + x] == 0) continue;
            if (x < left) left = x;
            if (x > right) right = x;
            if (y < top) top = y;
            bottom = y;
        }
    }
    if (right < 0) return {};

    GreyBitmap ink{right - left + 1, bottom - top + 1};
    for (int y = top; y <= bottom; ++y) {
        const uint8_t* row = pixels + y * surface.pitch + left;
        ink.Pixels.insert(ink.Pixels.end(), row, row + ink.Width);
    }
    return ink;
}

float ToEms(int pixels) {
    return static_cast<float>(pixels) / PixelsPerEm;
}

}  // namespace

struct Font::Faces {
    Faces() { TTF_Init(); }
    Faces(const Faces&) = delete;
    ~Faces() {
        for (TTF_Font* face : All) TTF_CloseFont(face);
        TTF_Quit();
    }

    /// A character that no file has shows as the first file's "missing" sign.
    TTF_Font* For(char32_t character) const {
        for (TTF_Font* face : All) {
            if (TTF_GlyphIsProvided32(face, character)) return face;
        }
        return All.front();
    }

    std::vector<TTF_Font*> All;
};

/// FreeType lets each file be read by one thread at a time, so the thread that draws ahead has files of its own.
struct Font::Ahead {
    std::unique_ptr<Font::Faces> OwnFaces;
    std::mutex Mutex;
    std::condition_variable Drawn;
    /// In the order they are drawn; those before `Next` are done and the one at `Next` is under way.
    std::u32string Characters;
    size_t Next = 0;
    std::unordered_map<char32_t, GlyphPicture> Pictures;
    std::jthread Thread;
};

Font::Font(const std::vector<std::string>& files) : _faces(OpenFaces(files)), _files(files) {
    _capitalHeight = ToEms(MetricsOf(_faces->All.front(), 'H').Top);
}

Font::~Font() = default;

std::unique_ptr<Font::Faces> Font::OpenFaces(const std::vector<std::string>& files) {
    if (files.empty()) throw std::runtime_error("The interface has no font");
    auto faces = std::make_unique<Faces>();
    for (const std::string& file : files) {
        TTF_Font* face = TTF_OpenFont(file.c_str(), PixelsPerEm);
        if (!face) throw std::runtime_error(fmt::format("{}: cannot open this font", file));
        TTF_SetFontHinting(face, TTF_HINTING_NONE);
        faces->All.push_back(face);
    }
    return faces;
}

void Font::DrawAhead(std::string_view text) {
    if (_ahead) return;
    _ahead = std::make_unique<Ahead>();
    while (!text.empty()) {
        const char32_t character = Utf8::PopFront(text);
        if (character > ' ' && _ahead->Characters.find(character) == std::u32string::npos) {
            _ahead->Characters.push_back(character);
        }
    }
    _ahead->OwnFaces = OpenFaces(_files);
    _ahead->Thread = std::jthread([&ahead = *_ahead](const std::stop_token& stop) {
        try {
            for (size_t i = 0; i < ahead.Characters.size() && !stop.stop_requested(); ++i) {
                GlyphPicture picture = Draw(*ahead.OwnFaces, ahead.Characters[i]);
                const std::lock_guard lock(ahead.Mutex);
                ahead.Pictures.emplace(ahead.Characters[i], std::move(picture));
                ahead.Next = i + 1;
                ahead.Drawn.notify_all();
            }
        } catch (const std::exception&) {
            // Short of memory, say. The game's thread draws the rest, and finds out for itself.
            const std::lock_guard lock(ahead.Mutex);
            ahead.Next = ahead.Characters.size();
            ahead.Drawn.notify_all();
        }
    });
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) entry->second = ToEms(MetricsOf(_faces->For(character), character).Advance);
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = _kernings.try_emplace(uint64_t{left} << 32 | right);
    if (!isNew) return entry->second;

    // Modern fonts keep their kerning where only the shaper reads it, so it is measured rather than looked up.
    TTF_Font* face = _faces->For(left);
    if (face == _faces->For(right)) {
        entry->second = ToEms(ShapedWidth(face, {left, right}) + ShapedWidth(face, {}) - ShapedWidth(face, {left}) -
                              ShapedWidth(face, {right}));
    }
    return entry->second;
}

GlyphPicture Font::Picture(char32_t character) {
    if (_ahead) {
        const size_t place = _ahead->Characters.find(character);
        if (place != std::u32string::npos) {
            // One that is under way is soon done; one that is not yet is drawn here.
            std::unique_lock lock(_ahead->Mutex);
            _ahead->Drawn.wait(lock, [&] { return _ahead->Next != place; });
            if (auto drawn = _ahead->Pictures.extract(character)) return std::move(drawn.mapped());
        }
    }
    return Draw(*_faces, character);
}

GlyphPicture Font::Draw(const Faces& faces, char32_t character) {
    TTF_Font* face = faces.For(character);
    SDL_Surface* surface = TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255});
    if (!surface) return {};
    const GreyBitmap ink = Ink(*surface);
    SDL_FreeSurface(surface);
    if (ink.Pixels.empty()) return {};

    const Metrics metrics = MetricsOf(face, character);
    constexpr int Padding = FieldSpread * Oversampling;
    return {MakeDistanceField(ink, Oversampling, FieldSpread),
            {ToEms(metrics.Left - Padding), ToEms(metrics.Top + Padding)}};
}

}  // namespace knockabout
