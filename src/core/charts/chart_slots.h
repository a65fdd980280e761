// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace olvar {

// The seven encounter chart slots, numbered as chart files and settings know them.
enum class ChartSlot : std::uint8_t {
    Main = 1,
    Social,
    Vegetation,
    Water,
    Terrain,
    Monsters,
    Animals
};

// The four seasons, each with a weather chart.
enum class Season : std::uint8_t { Spring = 1, Summer, Autumn, Winter };

inline constexpr std::array<ChartSlot, 7> kChartSlots{
    ChartSlot::Main,    ChartSlot::Social,   ChartSlot::Vegetation, ChartSlot::Water,
    ChartSlot::Terrain, ChartSlot::Monsters, ChartSlot::Animals};
inline constexpr std::array<Season, 4> kSeasons{Season::Spring, Season::Summer, Season::Autumn,
                                                Season::Winter};

inline constexpr int kSlotCount = static_cast<int>(kChartSlots.size());
inline constexpr int kSeasonCount = static_cast<int>(kSeasons.size());

// Short names for the slots and seasons the code refers to most.
inline constexpr ChartSlot kMainSlot = ChartSlot::Main;
inline constexpr ChartSlot kSocialSlot = ChartSlot::Social;
inline constexpr ChartSlot kVegetationSlot = ChartSlot::Vegetation;
inline constexpr ChartSlot kWaterSlot = ChartSlot::Water;
inline constexpr ChartSlot kTerrainSlot = ChartSlot::Terrain;
inline constexpr ChartSlot kMonstersSlot = ChartSlot::Monsters;
inline constexpr ChartSlot kAnimalsSlot = ChartSlot::Animals;
inline constexpr Season kSpring = Season::Spring;
inline constexpr Season kSummer = Season::Summer;
inline constexpr Season kAutumn = Season::Autumn;
inline constexpr Season kWinter = Season::Winter;

// The number of a slot (1 to 7) or a season (1 to 4).
constexpr int slotNumber(ChartSlot slot) {
    return static_cast<int>(slot);
}
constexpr int seasonNumber(Season season) {
    return static_cast<int>(season);
}

// The slot or season of a number; nothing for a number outside the range.
constexpr std::optional<ChartSlot> slotFromNumber(int number) {
    if (number < 1 || number > static_cast<int>(kChartSlots.size())) return std::nullopt;
    return static_cast<ChartSlot>(number);
}
constexpr std::optional<Season> seasonFromNumber(int number) {
    if (number < 1 || number > static_cast<int>(kSeasons.size())) return std::nullopt;
    return static_cast<Season>(number);
}

// One value for each slot or each season, reached by the slot or season itself.
template <typename Key, typename Value, std::size_t Count>
class KeyedArray {
  public:
    constexpr Value& operator[](Key key) { return values_[index(key)]; }
    constexpr const Value& operator[](Key key) const { return values_[index(key)]; }
    constexpr auto begin() { return values_.begin(); }
    constexpr auto end() { return values_.end(); }
    constexpr auto begin() const { return values_.begin(); }
    constexpr auto end() const { return values_.end(); }

  private:
    static constexpr std::size_t index(Key key) { return static_cast<std::size_t>(key) - 1; }
    std::array<Value, Count> values_{};
};

template <typename Value>
using BySlot = KeyedArray<ChartSlot, Value, kChartSlots.size()>;
template <typename Value>
using BySeason = KeyedArray<Season, Value, kSeasons.size()>;

}  // namespace olvar
