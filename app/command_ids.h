// SPDX-License-Identifier: MIT
#pragma once

// Command and resource identifiers of the application shell. The numbers are
// the ones the menus and accelerator keys send and the handlers are keyed on.
namespace zig {

// Gives each command, dialog and dialog control the one number by which its sender and its handler
// agree. DispatchCommand runs the first table entry with a matching id, and the frame stops at the
// first target that takes it, so two commands sharing a number would hide one of them.
inline constexpr int IDR_MAINFRAME = 128;

inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_BOARD_SIZE = 131;
inline constexpr int IDD_RULES = 132;
inline constexpr int IDD_HELP_CREATE = 133;
inline constexpr int IDD_HELP_ANSWER = 134;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDC_SIZE_EDIT = 1000;

// The application's own commands run from 32771 and stay below 0xE100 (57600), where the standard
// ones begin.
inline constexpr int ID_BOARD_SIZE = 32771;
inline constexpr int ID_HELP_RULES = 32772;
inline constexpr int ID_HELP_CREATE = 32773;
inline constexpr int ID_HELP_ANSWER = 32774;
inline constexpr int ID_FILE_SAVE_TEXT = 32775;

// Commands added beside the original ones: the composer's and the player's.
inline constexpr int ID_COMPOSE_CHECK = 32776;
inline constexpr int ID_COMPOSE_GENERATE = 32777;
// Redo has a number from the application's own range, unlike undo, cut, copy and paste below.
inline constexpr int ID_EDIT_REDO = 32778;
inline constexpr int ID_VIEW_LIVE_COUNT = 32779;
inline constexpr int ID_VIEW_MISTAKES = 32780;
inline constexpr int ID_VIEW_NOTES_AUTO_CLEAR = 32781;
// The numbers have gaps and are not in order from here on, so look through the whole list before
// choosing a new one.
inline constexpr int ID_COMPOSE_BOOK = 32800;
inline constexpr int ID_COMPOSE_HINT = 32790;
inline constexpr int ID_HELP_KEYS = 32810;
inline constexpr int ID_VIEW_ANNOUNCE_SOLVED = 32811;
inline constexpr int ID_VIEW_BOARD_ZOOM = 32820;
inline constexpr int ID_VIEW_ZOOM_IN = 32821;
inline constexpr int ID_VIEW_ZOOM_OUT = 32822;
inline constexpr int ID_VIEW_ZOOM_RESET = 32823;

// From here on the values are those MFC gives its standard commands.
inline constexpr int ID_FILE_NEW = 0xE100;
inline constexpr int ID_FILE_OPEN = 0xE101;
inline constexpr int ID_FILE_SAVE = 0xE103;
inline constexpr int ID_FILE_SAVE_AS = 0xE104;
inline constexpr int ID_FILE_PRINT_SETUP = 0xE106;
inline constexpr int ID_FILE_PRINT = 0xE107;
inline constexpr int ID_FILE_PRINT_DIRECT = 0xE108;
inline constexpr int ID_FILE_PRINT_PREVIEW = 0xE109;
inline constexpr int ID_EDIT_COPY = 0xE122;
inline constexpr int ID_EDIT_CUT = 0xE123;
inline constexpr int ID_EDIT_PASTE = 0xE125;
inline constexpr int ID_EDIT_UNDO = 0xE12B;
inline constexpr int ID_APP_ABOUT = 0xE140;
inline constexpr int ID_APP_EXIT = 0xE141;
inline constexpr int ID_NEXT_PANE = 0xE150;
inline constexpr int ID_PREV_PANE = 0xE151;

}  // namespace zig
