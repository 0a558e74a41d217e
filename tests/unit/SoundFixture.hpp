#ifndef TAVORIN_TESTS_UNIT_SOUNDFIXTURE_HPP
#define TAVORIN_TESTS_UNIT_SOUNDFIXTURE_HPP

/// The unit tests run in a scratch directory whose "./ressources/" holds a one-second tone for
/// each effect and a few seconds of music, so that a screen's sounds really play (into OpenAL's
/// silent output) and a test can see whether they do.
namespace SoundFixture
{
/// \brief Seconds that each fixture effect lasts: long enough that a test sees it still playing.
constexpr float EffectSeconds = 1.f;
}

#endif
