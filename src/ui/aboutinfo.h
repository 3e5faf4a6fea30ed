#pragma once

#include <QString>

// The game's version, credits and the licence notices of what it is built from, for
// Help > About and --version.
namespace about {

// The version, as "0.1".
QString version();
// The licence notice of the word lists (SCOWL, from Debian's wamerican-huge, wbritish-huge and
// wcanadian-huge), word for word.
QString wordListNotice();
// The licence notice of WordNet 3.0 (Debian's wordnet-base), word for word.
QString wordNetNotice();
// The About page as HTML: name, version, credits and both notices.
QString aboutHtml();

}  // namespace about
