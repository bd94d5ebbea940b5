// Switch puzzles as data: each switch is one bool of the board, one picture
// and a start value. A picture is shown exactly while its switch differs
// from its start value, and every showing of the board begins at the start
// values. The board registers its fields (sw1.., then a..) and its
// operations OnSw1.. from the same table.
#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace areas {

template <class C>
struct SwitchRow {
    engine::Ref<engine::SceneObject> C::*picture;
    bool C::*value;
    bool start;
};

template <class C, std::size_t N>
using SwitchTable = std::array<SwitchRow<C>, N>;

// A missing picture is a content error logged by the board's hide().
template <class C, std::size_t N>
void resetSwitches(C& board, const SwitchTable<C, N>& table) {
    for (const SwitchRow<C>& row : table) {
        board.*row.value = row.start;
        board.hide(board.*row.picture);
    }
}

// Flips one switch (numbered from 1) and returns its new value.
template <class C, std::size_t N>
bool flipSwitch(C& board, const SwitchTable<C, N>& table, int number) {
    const SwitchRow<C>& row = table[static_cast<std::size_t>(number - 1)];
    bool& value = board.*row.value;
    value = !value;
    board.setActive(board.*row.picture, value != row.start);
    return value;
}

template <class C, std::size_t N>
bool allSwitchesOn(const C& board, const SwitchTable<C, N>& table) {
    for (const SwitchRow<C>& row : table)
        if (!(board.*row.value)) return false;
    return true;
}

// Fields sw1..swN, then the values a, b, c, ...; operation OnSw<n> calls
// board.OnSw(n).
template <class C, std::size_t N>
void describeSwitches(engine::TypeBuilder<C>& t, const SwitchTable<C, N>& table) {
    for (std::size_t i = 0; i < N; ++i) t.field("sw" + std::to_string(i + 1), table[i].picture);
    for (std::size_t i = 0; i < N; ++i) t.field(std::string(1, static_cast<char>('a' + i)), table[i].value);
    for (std::size_t i = 0; i < N; ++i) {
        const int number = static_cast<int>(i + 1);
        t.op("OnSw" + std::to_string(number), std::function<void(C&)>([number](C& board) { board.OnSw(number); }));
    }
}

}  // namespace areas
