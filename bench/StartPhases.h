// The viewer's start in phases, from the trace the viewer writes when the benchmark asks for it:
// each phase's end as seconds from the process's creation, gathered over several starts, and
// printed as the median time each phase takes and the median time it ends.
#pragma once

#include <string>
#include <vector>

class CResultTable;

class CStartPhases {
public:
    // One traced start: the trace file's text, the performance counter seconds at the process's
    // creation and when its page was seen on the screen. FALSE when the text is no trace.
    bool Add(const std::string& trace, double createdAt, double seenAt);
    int Count() const { return m_starts; }
    void AddRows(CResultTable& table) const;

private:
    struct Phase {
        std::string name;
        std::vector<double> ends;
        std::vector<double> takes;
    };
    void Note(const std::string& name, double end, double take);

    std::vector<Phase> m_phases;  // in the order of the first start
    int m_starts = 0;
};
