// SPDX-License-Identifier: MIT
#pragma once

#include "app/puzzle_events.h"
#include "core/key_cursor.h"
#include "core/player_memory.h"
#include "core/press_rules.h"
#include "ui/player_overlay.h"

class QKeyEvent;
class QMouseEvent;

namespace zig {

// What the player's window keeps beside the puzzle: the keyboard cursor,
// the notes and redo trail, the mistakes setting and the solved message.
// None of it shows until the user reaches for it.
class PlayerSession {
 public:
  // Reads the settings from the profile.
  PlayerSession();

  PlayerMemory* Memory() { return &memory_; }

  // A key the accelerators left to the view. True when it was one of the
  // player's keys; whatever it changes goes through the press rules, as a
  // press at the place the key acts on: arrows move the cursor, digits pick
  // a number (and act at the cursor), Return, Enter and Space press left at
  // the cursor, BackSpace and Delete press right there, Page Up and Page
  // Down press the upper and the lower button.
  bool OnKey(const QKeyEvent& event, PressContext& context);

  // A mouse press, before the press rules see it: hides the cursor, and
  // takes a Shift+left press on an empty field cell as a note. True when the
  // press was taken and the rules must not see it.
  bool OnMousePress(const QMouseEvent& event, PressContext& context);

  // Hears every change of the puzzle. A new puzzle (a load, a paste, a new
  // board) forgets the notes and redo, and is not announced if it arrives
  // solved. Otherwise: the shown mistakes follow the towers and clues, and
  // a field that has just become full and right is announced, the
  // announcement taken back once it is not.
  void Follow(const PuzzleState& puzzle, const PuzzleChange& change, WindowServices& window);

  // The announcement as the settings now have it (after they changed).
  void Refresh(const PuzzleState& puzzle, WindowServices& window);

  // The player's commands: redo, and switching the mistakes and the
  // notes' auto-clear (each remembered in the profile). True when `id` is
  // one of them (player_commands.cpp).
  bool OnCommand(int id, PressContext& context);

  // Back to the start: cursor hidden at its first places, nothing noted,
  // nothing announced. The settings stay.
  void Restart();

  PlayerOverlay Overlay(const PuzzleState& puzzle) const;

  bool AnnounceSolved() const { return announceSolved_; }
  void SetAnnounceSolved(bool on) { announceSolved_ = on; }
  bool ShowMistakes() const { return showMistakes_; }
  void SetShowMistakes(bool on) { showMistakes_ = on; }
  bool NotesAutoClear() const { return memory_.notesAutoClear; }
  void SetNotesAutoClear(bool on) { memory_.notesAutoClear = on; }

  const KeyCursor& Cursor() const { return cursor_; }
  bool SolvedMessageShown() const { return announced_; }

 private:
  void MoveCursor(PressContext& context, CursorMove move);
  void PickNumber(PressContext& context, int height);
  void PressAtCursor(PressContext& context, bool left);
  bool SolvedNow(const PuzzleState& puzzle) const;

  PlayerMemory memory_;
  KeyCursor cursor_;
  bool showMistakes_ = false;
  bool announceSolved_ = false;
  bool wasSolved_ = false;
  bool announced_ = false;
};

// The height a key picks: 1..9 for the digits, 10 for 0, 11 for "-" and 12
// for "=" (the key right of "-"); 0 for any other key. With Shift held the
// digit keys still count by their place on the keyboard.
int HeightOfKey(const QKeyEvent& event);

}  // namespace zig
