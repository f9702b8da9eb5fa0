# The Windows program under Wine and Xvfb, driven with xdotool and judged by
# the screen: docking, a dealt board, a move, hiding and revealing, the table
# of scores, one copy only, the settings it saves, and a missing score file.
import os
import shutil
import sys

from wine_session import (SCREEN_HEIGHT, SCREEN_WIDTH, Screen, WineSession, click, key, move_pointer,
                          press_until, wait_for)

PALETTE = [(0xFF, 0xCB, 0xFF), (0xF4, 0xFB, 0x0A), (0xCC, 0x33, 0x1F), (0xFF, 0xFF, 0xFF), (0x00, 0x9F, 0x3D),
           (0x00, 0xCC, 0xEE), (0x00, 0x00, 0xDF), (0x00, 0x00, 0x00), (0xAA, 0x01, 0xAA)]
DOCKED_TOP = 150
CELL = 30
PITCH = CELL + 1
# The square inside a 30-pixel button spans pixels 6 to 22 of it.
SQUARE_FIRST, SQUARE_LAST = 6, 22
# Wine's desktop may show a taskbar along the bottom.
ABOVE_TASKBAR = range(0, SCREEN_HEIGHT - 40)


def window_box(screen):
    return screen.window_box(ABOVE_TASKBAR)


def read_board_cell(screen, origin, row, column):
    """The colour index of one square, or None when it is not one palette colour."""
    left = origin[0] + column * PITCH + SQUARE_FIRST
    top = origin[1] + row * PITCH + SQUARE_FIRST
    samples = {screen.at(left + dx, top + dy) for dx in (1, 8, 15) for dy in (1, 8, 15)}
    colour = samples.pop() if len(samples) == 1 else None
    return PALETTE.index(colour) if colour in PALETTE else None


def read_board(screen, origin):
    return [[read_board_cell(screen, origin, row, column) for column in range(8)] for row in range(8)]


def find_board(screen, box):
    """Where the cell buttons' client origin lies: the one place inside the
    window where all 64 squares read as palette colours."""
    for top in range(box[1], box[1] + 80):
        for left in range(box[0], box[0] + 12):
            first = read_board_cell(screen, (left, top), 0, 0)
            if first is None:
                continue
            board = read_board(screen, (left, top))
            if all(cell is not None for row in board for cell in row):
                return (left, top), board
    return None


def has_run(board):
    for r in range(8):
        for c in range(8):
            colour = board[r][c]
            if c <= 5 and board[r][c + 1] == colour == board[r][c + 2]:
                return True
            if r <= 5 and board[r + 1][c] == colour == board[r + 2][c]:
                return True
    return False


def find_move(board):
    for r in range(8):
        for c in range(8):
            for dr, dc in ((0, 1), (1, 0)):
                r2, c2 = r + dr, c + dc
                if r2 > 7 or c2 > 7:
                    continue
                swapped = [row[:] for row in board]
                swapped[r][c], swapped[r2][c2] = swapped[r2][c2], swapped[r][c]
                if has_run(swapped):
                    return (r, c), (r2, c2)
    return None


def cell_centre(origin, cell):
    return origin[0] + cell[1] * PITCH + CELL // 2, origin[1] + cell[0] * PITCH + CELL // 2


def check(condition, message):
    if not condition:
        raise AssertionError(message)
    print("ok -", message, flush=True)


def missing_score_file_shows_its_box(session):
    folder = os.path.join(session.folder, "without-scores")
    os.makedirs(folder)
    shutil.copy(os.path.join(session.program, "tamblor.exe"), folder)
    program = session.start_program(folder)
    box = wait_for(lambda: window_box(Screen()) or program.poll() is not None, "the missing-file box")
    check(program.poll() is None, "without scores.dat a box waits for the player (%s)" % (box,))
    session.focus_desktop()
    press_until(["Return"], lambda: program.poll() is not None, "the box to be answered")
    check(program.wait(timeout=180) == 0, "the program then ends with code 0")
    wait_for(lambda: window_box(Screen()) is None, "the box to go")


def main(program_dir):
    session = WineSession(program_dir)
    try:
        session.start_desktop()
        missing_score_file_shows_its_box(session)

        program = session.start_program()
        docked = lambda: (lambda b: b if b and b[2] == SCREEN_WIDTH - 1 and b[1] == DOCKED_TOP else None)(
            window_box(Screen()))
        box = wait_for(docked, "the window docked at the right edge")
        check(True, "the window stands at the right edge, top 150: %s" % (box,))
        # A click on its caption gives the window the keyboard.
        session.focus_desktop()
        caption = (box[0] + 60, box[1] + 8)
        found = press_until(["F2"], lambda: find_board(Screen(), box), "a dealt board", caption)
        origin, board = found
        check(True, "F2 deals a board of palette colours, origin %s" % (origin,))

        move = find_move(board)
        check(move is not None, "the dealt board has a move")
        click(*cell_centre(origin, move[0]))
        click(*cell_centre(origin, move[1]))
        played = wait_for(lambda: (lambda b: b if b and b != board and all(
            cell is not None for row in b for cell in row) else None)(read_board(Screen(), origin)),
            "the board after the move")
        check(played[move[0][0]][move[0][1]] is not None, "the move by clicks changes the board")

        press_until(["Escape"], lambda: window_box(Screen()) is None, "the window to slide off", caption)
        check(True, "Esc slides the window off the screen")
        move_pointer(SCREEN_WIDTH - 1, DOCKED_TOP + 100)
        wait_for(docked, "the window to come back")
        check(True, "the pointer at the edge brings it back docked")
        table = press_until(["alt+g", "t"], lambda: (lambda b: b if b and b[0] < box[0] - 100 else None)(
            window_box(Screen())), "the table of scores", caption)
        check(True, "the table of scores opens at %s" % (table,))
        press_until(["Return"], docked, "the table to close")

        second = session.start_program()
        wait_for(lambda: (lambda b: b if b and b[0] < box[0] - 50 else None)(window_box(Screen())),
                 "the warning box of a second copy")
        press_until(["Return"], lambda: second.poll() is not None, "the warning box to be answered")
        check(second.wait(timeout=180) == 1, "a second copy warns and ends with code 1")

        wait_for(docked, "the warning box to close")
        press_until(["alt+g", "x"], lambda: program.poll() is not None, "the program to end", caption)
        check(program.wait(timeout=180) == 0, "Exit ends the program")
        stored = session.run("reg", "query", r"HKCU\Software\Quennick Software\Tamblor").stdout
        values = {line.split()[0]: line.split()[-1] for line in stored.splitlines() if "REG_SZ" in line}
        check(values == {"Orient": "0", "Size": "2", "Speed": "3"}, "Exit writes the settings: %s" % values)
    finally:
        session.end()


if __name__ == "__main__":
    main(sys.argv[1])
