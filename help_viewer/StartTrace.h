// CStartTrace: where the viewer's start spends its time, on request. When the environment
// variable named by kVariable holds a file path, each phase of the start notes the performance
// counter as it ends, and the first page painted writes the notes to that file, one line per
// phase ("name<TAB>counter"), after a line with the counter's frequency. Without the variable
// nothing is noted and nothing is written: the benchmark switches it on.
#pragma once

class CStartTrace {
public:
    static constexpr char kVariable[] = "LUMIDOC_START_TRACE";
    static constexpr char kFrequencyLine[] = "frequency";

    // phase: a literal that outlives the start. Later notes past the bound are dropped.
    static void Mark(const char* phase);
    // Notes the last phase and writes the file, once.
    static void Finish(const char* phase);
};
