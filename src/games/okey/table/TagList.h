#pragma once

/// The tags of what a finger can meet on an Okey table.
namespace tessel::okey::TagList {

/// An area of opened groups.
inline constexpr char CellController[] = "CellController";
inline constexpr char MyDeck[] = "MyDeck";
/// My discard pile.
inline constexpr char ThrowArea[] = "ThrowArea";
/// The middle stack.
inline constexpr char Stack[] = "Stack";
/// The left neighbour's discard pile.
inline constexpr char PlayerStack[] = "PlayerStack";

}  // namespace tessel::okey::TagList
