// A step of a person dragging the help viewer's frame edge: the frame resized, its bars, page
// and status bar laid out and painted, against a bare program whose window holds as many plain
// child windows as that step moves and moves them all in one DeferWindowPos set. Both programs
// run as their own processes and are resized and painted out alike from here.
#pragma once

class CResultTable;

class CLayoutBench {
public:
    static void Run(CResultTable& table);
};
