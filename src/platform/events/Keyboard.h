#pragma once

namespace platform::events {

// Key codes of key events. Letters are their upper-case character codes and
// digits their character codes; the device keys have codes of their own.
namespace Keyboard {
inline constexpr unsigned BACKSPACE = 8;
inline constexpr unsigned TAB = 9;
inline constexpr unsigned ENTER = 13;
inline constexpr unsigned SHIFT = 16;
inline constexpr unsigned CONTROL = 17;
inline constexpr unsigned ESCAPE = 27;
inline constexpr unsigned SPACE = 32;
inline constexpr unsigned PAGE_UP = 33;
inline constexpr unsigned PAGE_DOWN = 34;
inline constexpr unsigned END = 35;
inline constexpr unsigned HOME = 36;
inline constexpr unsigned LEFT = 37;
inline constexpr unsigned UP = 38;
inline constexpr unsigned RIGHT = 39;
inline constexpr unsigned DOWN = 40;
inline constexpr unsigned DELETE = 46;
inline constexpr unsigned NUMBER_0 = 48;
inline constexpr unsigned NUMBER_1 = 49;
inline constexpr unsigned A = 65;
inline constexpr unsigned C = 67;
inline constexpr unsigned Z = 90;
inline constexpr unsigned F1 = 112;
// Device keys.
inline constexpr unsigned MENU = 0x01000012;
inline constexpr unsigned BACK = 0x01000016;
inline constexpr unsigned SEARCH = 0x0100001F;
// The "next" key of a soft keyboard.
inline constexpr unsigned NEXT = 0x0100000E;
}  // namespace Keyboard

}  // namespace platform::events
