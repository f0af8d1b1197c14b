#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace knockabout {

struct PatternNote {
    int Step = 0;
    /// Further steps for which the note is held.
    int HeldSteps = 0;
    /// Hertz; 0 for a plain hit, which sounds at its layer's own pitch.
    float Pitch = 0;
    float Volume = 1;

    bool operator==(const PatternNote&) const = default;
};

using Phrases = std::map<std::string, std::string>;

/// Reads a pattern: words between blanks, one step each.
///
///     C4  F#3  Bb2   a note                 x    a hit at the layer's own pitch
///     C4+E4+G4       a chord                o    a soft hit
///     -              holds the last step    .    a rest
///     verse          a named phrase         |    a bar line, for the eye only
///
/// Any word may end in "*N" to stand for N of itself. Throws `std::invalid_argument` naming what it can't read.
std::vector<PatternNote> ParseNotePattern(std::string_view pattern, const Phrases& phrases);

}  // namespace knockabout
